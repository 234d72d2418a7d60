#pragma once

#include <functional>

#include "engine/ui/control.h"
#include "engine/ui/image.h"

namespace engine {

/// A value from 0 to 1 that a finger drags along its widget.
class Slider : public Control {
public:
    Handle<Image> filling;
    /// From 2 up, a finger can only choose among this many evenly spaced values.
    int steps = 0;
    /// Called when a finger changes the value.
    std::function<void(float)> onChange;

    float value() const { return filling->fillAmount; }
    void setValue(float value);

    void fingerDown(Vec2 point) override { fingerMoved(point); }
    void fingerMoved(Vec2 point) override;
};

}  // namespace engine
