#pragma once

#include <optional>

#include "engine/ui/control.h"

namespace engine {

/// The on-screen stick, which feeds `stickAxes`. While no finger holds it, the arrow keys move it.
class Stick : public Control {
public:
    Handle<Object> knob;
    /// How far the knob moves from the widget's middle, in canvas units.
    float travel = 64;

    void fingerDown(Vec2 point) override { fingerMoved(point); }
    void fingerMoved(Vec2 point) override;
    void fingerUp(bool onControl) override;

private:
    void onFrame() override;
    void onDisable() override { setStickAxes({}); }

    std::optional<Vec2> pull_;
};

}  // namespace engine
