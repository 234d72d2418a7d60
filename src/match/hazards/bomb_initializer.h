#pragma once

#include "engine/scene/behaviour.h"

/// While its object is active, lays a bomb every half second of play: near the carrier, or anywhere if there is none.
class BombInitializer : public engine::Behaviour {
    void onStart() override { run(layBombs()); }

    engine::Routine layBombs();
};
