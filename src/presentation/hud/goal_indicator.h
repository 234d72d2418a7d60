#pragma once

#include "engine/scene/behaviour.h"

/// Stands in a goal mouth and, before an own kick-off, shows its marker if that is the goal to attack.
class GoalIndicator : public engine::Behaviour {
public:
    /// The marker.
    engine::Handle<engine::Object> child;

private:
    void onEnable() override;
    void onTriggerStay(engine::Collider& other) override;
    void Starter();
    void DisableMe();

    bool shouldShow = false;
};
