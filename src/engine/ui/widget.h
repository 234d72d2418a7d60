#pragma once

#include <optional>

#include "engine/colour.h"
#include "engine/scene/object.h"

namespace engine {

class DrawList;

/// How a widget places its children: on top of each other, side by side, or one below the other.
enum class Flow { Stack, Row, Column };

/// Points of a box, as shares of its size from the top left.
namespace anchor {
inline constexpr Vec2 kTopLeft{0, 0}, kTop{0.5f, 0}, kTopRight{1, 0};
inline constexpr Vec2 kLeft{0, 0.5f}, kCentre{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 1}, kBottom{0.5f, 1}, kBottomRight{1, 1};
}  // namespace anchor

/// Lengths are in canvas units: pixels of a 1280x720 screen.
struct Layout {
    static constexpr float kHug = -1;

    /// On an axis left at `kHug` the widget is as large as its content.
    Vec2 size{kHug};
    Vec2 minSize;
    /// Above 0, the widget takes the room that its parent has left on that axis, shared by this weight.
    Vec2 fill;
    /// When set, the widget leaves the flow: this point of it lies on the same point of the parent, plus `offset`.
    std::optional<Vec2> anchor;
    Vec2 offset;

    Flow flow = Flow::Stack;
    Vec2 paddingBefore, paddingAfter;
    float gap = 0;
    /// Where the children gather when there is room to spare.
    Vec2 gravity = anchor::kCentre;
};

/// Gives its object a box on the screen. Inactive objects take no room.
class Widget : public Component {
public:
    Layout layout;
    /// Multiplies the colours of the widget and of all under it.
    Colour tint;
    /// Keeps touches from whatever lies below.
    bool blocksTouches = false;
    /// How a control shows that it is pressed or unavailable, apart from what the game sets.
    struct {
        float scale = 1;
        Colour tint;
    } feedback;

    // Set by `layOutWidgets`.
    Vec2 size;
    /// From the widget's own units, measured from its top left corner.
    glm::mat3 toPixels{1};
    Colour shownTint;

    Rect screenRect() const;
    Vec2 fromPixels(Vec2 pixel) const;
    bool covers(Vec2 pixel) const { return Rect{{}, size}.contains(fromPixels(pixel)); }
};

/// Something that a widget shows. An object may carry several; they are painted in order, under its children.
class Graphic : public Component {
public:
    Colour colour;

    virtual Vec2 naturalSize(float /*maxWidth*/) { return {}; }
    virtual void paint(DrawList& list, Vec2 size) = 0;
};

}  // namespace engine
