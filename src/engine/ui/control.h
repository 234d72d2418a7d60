#pragma once

#include <vector>

#include "engine/input/input.h"
#include "engine/scene/behaviour.h"

namespace engine {

/// Makes its object's widget answer to a finger. The finger that lands on a control stays with it until it lifts.
class Control : public Behaviour {
public:
    /// When false, the control still keeps touches from what lies below, but does not answer.
    bool interactable = true;

    // Points are in the widget's own units, from its top left corner.
    virtual void fingerDown(Vec2 /*point*/) {}
    virtual void fingerMoved(Vec2 /*point*/) {}
    /// `onControl` is false when the finger slid off or the touch was cancelled.
    virtual void fingerUp(bool /*onControl*/) {}

    /// Keys that stand in for a finger on its middle.
    std::vector<Key> keys;
};

}  // namespace engine
