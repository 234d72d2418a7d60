#pragma once

#include "engine/scene/behaviour.h"

/// Opens the final dialog of the competition just won, in the victory scene.
class PlayerCelebrationMenuListener : public engine::Behaviour {
public:
    void backButtonClicked();

private:
    void onStart() override;
};
