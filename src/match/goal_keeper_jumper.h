#pragma once

#include "engine/scene/behaviour.h"

class GoalKeeper;

/// On a child of a keeper: works out where a fast ball will pass, and makes the keeper dive for it.
class GoalKeeperJumper : public engine::Behaviour {
    void onStart() override;
    void onFrame() override;

    engine::Handle<GoalKeeper> goalKeeper;
};
