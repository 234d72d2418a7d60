#pragma once

#include "engine/launch.h"

/// The values that every static of the game has when the program starts.
class GameStatics {
public:
    /// Gives them back, as a new launch finds them. `app::beginLaunch` calls it, once the engine has begun its launch.
    static void restore() { atStart_.restore(); }

private:
    static const engine::StartingValues atStart_;
};
