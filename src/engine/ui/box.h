#pragma once

#include "engine/ui/widget.h"

namespace engine {

struct BoxStyle {
    /// The fill runs from `top` down to `bottom`.
    Colour top;
    Colour bottom = top;
    float radius = 0;
    Colour border = kClear;
    float borderWidth = 2;
    /// The height of a darker edge along the bottom, which makes the box look raised.
    float lip = 0;
    /// The spread of a soft shadow below it.
    float shadow = 0;
};

/// A rounded panel that fills its widget.
class Box : public Graphic {
public:
    explicit Box(const BoxStyle& look) : style(look) {}

    BoxStyle style;

    void paint(DrawList& list, Vec2 size) override;
};

}  // namespace engine
