#pragma once

#include "engine/scene/behaviour.h"

class GoalKeeper;

/// The volume in front of a goal: sends its keeper home when he or the ball leaves it.
class Area : public engine::Behaviour {
public:
    engine::Handle<GoalKeeper> goalkeeper;

private:
    void onTriggerExit(engine::Collider& other) override;
    void gotoOrigin();
};
