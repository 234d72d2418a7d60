/*
 * Sizes widgets from the leaves up and places them from the root down. `measure` and
 * `measureChildren` call each other to find what a subtree would like to take, and `placeWidget`
 * then settles a widget's box, shares its room among the children and recurses with its own matrix
 * and tint as their parent's. No measured size is kept: each level of placing measures its
 * children again, now against the width they really get.
 */
#include "engine/ui/layout.h"

#include <algorithm>
#include <utility>

#include "engine/ui/canvas.h"

namespace engine {
namespace {

struct Slot {
    Widget* widget;
    Vec2 size;

    const Layout& layout() const { return widget->layout; }
    // An anchored child takes no room from its siblings and is placed against the whole box,
    // padding included.
    bool inFlow() const { return !layout().anchor; }
};

// A stack answers 1 too, so callers that care must test for it first.
int mainAxis(const Layout& layout) {
    return layout.flow == Flow::Row ? 0 : 1;
}

Vec2 measure(const Widget& widget, float maxWidth);

std::vector<Slot> measureChildren(const Widget& parent, float maxWidth) {
    std::vector<Slot> slots;
    for (const Object* child : parent.object().children()) {
        Widget* widget = child->isActive() ? child->get<Widget>().get() : nullptr;
        // A child with a canvas of its own is skipped here, along with everything under it.
        if (widget && !child->get<Canvas>()) slots.push_back({widget, measure(*widget, maxWidth)});
    }
    return slots;
}

/// The room that the children in the flow take together.
Vec2 extent(const Layout& layout, const std::vector<Slot>& slots) {
    Vec2 largest;
    // Starts one gap short because each child adds a gap after itself: three children of 50 with a
    // gap of 10 give -10 + 3 * 60 = 170. Without children the negative start is raised to 0 below.
    float length = -layout.gap;
    for (const Slot& slot : slots) {
        if (!slot.inFlow()) continue;
        largest = glm::max(largest, slot.size);
        length += slot.size[mainAxis(layout)] + layout.gap;
    }
    if (layout.flow != Flow::Stack) largest[mainAxis(layout)] = std::max(length, 0.0f);
    return largest;
}

/// Shares spare room among the filling children of a row or column, or takes missing room from the hugging ones.
void shareOut(const Layout& layout, float room, std::vector<Slot>& slots) {
    const int axis = mainAxis(layout);
    const auto hugs = [axis](const Slot& slot) { return slot.layout().size[axis] == Layout::kHug; };
    float weights = 0, hugged = 0;
    for (Slot& slot : slots) {
        if (!slot.inFlow()) continue;
        // A filling child gives up its measured size, so that the weights alone decide its share.
        if (slot.layout().fill[axis] > 0) slot.size[axis] = 0;
        weights += slot.layout().fill[axis];
        if (hugs(slot)) hugged += slot.size[axis];
    }
    const float spare = room - extent(layout, slots)[axis];
    for (Slot& slot : slots) {
        if (!slot.inFlow()) continue;
        // With a room of 320, a gap of 10, a fixed child of 90 and two fills of weight 1 and 2,
        // 210 is spare and the fills get 70 and 140.
        if (spare > 0 && weights > 0) slot.size[axis] += spare * slot.layout().fill[axis] / weights;
        // Children of fixed size keep it. Hugging ones of 200 and 100 that lack 60 are both scaled
        // by 1 - 60 / 300 = 0.8, to 160 and 80.
        if (spare < 0 && hugged > 0 && hugs(slot)) slot.size[axis] *= std::max(0.0f, 1 + spare / hugged);
        // A narrower paragraph is a taller one.
        if (axis == 0) slot.size.y = measure(*slot.widget, slot.size.x).y;
    }
}

Vec2 measure(const Widget& widget, float maxWidth) {
    const Layout& layout = widget.layout;
    if (layout.size.x != Layout::kHug && layout.size.y != Layout::kHug) return layout.size;
    // A fixed width replaces the caller's limit, so that the height is found for text wrapped at
    // that width.
    if (layout.size.x != Layout::kHug) maxWidth = layout.size.x;

    const Vec2 padding = layout.paddingBefore + layout.paddingAfter;
    auto slots = measureChildren(widget, maxWidth - padding.x);
    const float naturalWidth = extent(layout, slots).x;
    // Narrowing the children now makes the height below include the extra lines of their text.
    // `naturalWidth` stays as it was and is cut to the limit at the end.
    if (layout.flow == Flow::Row && naturalWidth > maxWidth - padding.x) shareOut(layout, maxWidth - padding.x, slots);
    Vec2 size = glm::max(Vec2(naturalWidth, extent(layout, slots).y) + padding, layout.minSize);
    for (const auto& component : widget.object().components()) {
        if (auto* graphic = dynamic_cast<Graphic*>(component.get()))
            size = glm::max(size, graphic->naturalSize(maxWidth));
    }
    return {layout.size.x == Layout::kHug ? std::min(size.x, maxWidth) : layout.size.x,
            layout.size.y == Layout::kHug ? size.y : layout.size.y};
}

glm::mat3 placement(const Widget& widget, Rect box) {
    const Object& object = widget.object();
    // Scene objects have y up and layout has y down, hence the swapped signs. Subtracting half the
    // box along the turned axes keeps its middle in place, so the widget turns and scales about
    // its centre.
    const Vec2 across = object.localRotation * kRight * widget.feedback.scale;
    const Vec2 xAxis = Vec2(across.x, -across.y) * object.localScale.x;
    const Vec2 yAxis = Vec2(across.y, across.x) * object.localScale.y;
    const Vec2 centre = box.centre() + Vec2(object.localPosition.x, -object.localPosition.y);
    return {Vec3(xAxis, 0), Vec3(yAxis, 0), Vec3(centre - (xAxis * box.size.x + yAxis * box.size.y) / 2.0f, 1)};
}

}  // namespace

void placeWidget(Widget& widget, Rect box, const glm::mat3& parentToPixels, Colour parentTint,
                 std::vector<Widget*>& placed) {
    widget.size = box.size;
    widget.toPixels = parentToPixels * placement(widget, box);
    widget.shownTint = parentTint * widget.tint * widget.feedback.tint;
    placed.push_back(&widget);

    const Layout& layout = widget.layout;
    const Rect inner{layout.paddingBefore, glm::max(box.size - layout.paddingBefore - layout.paddingAfter, Vec2{})};
    // For a stack, -1 matches neither axis, so each child is aligned on both.
    const int along = layout.flow == Flow::Stack ? -1 : mainAxis(layout);
    auto slots = measureChildren(widget, inner.size.x);
    if (along >= 0) shareOut(layout, inner.size[along], slots);

    // Gravity moves the children as a group: 0 starts them at the near edge, 0.5 centres them, 1
    // ends them at the far edge.
    Vec2 cursor = inner.origin + (inner.size - extent(layout, slots)) * layout.gravity;
    for (Slot& slot : slots) {
        const Layout& wish = slot.layout();
        const Rect room = slot.inFlow() ? inner : Rect{{}, box.size};
        Vec2 origin;
        for (int axis : {0, 1}) {
            if (axis == along && slot.inFlow()) {
                origin[axis] = std::exchange(cursor[axis], cursor[axis] + slot.size[axis] + layout.gap);
                continue;
            }
            // A hugging child that is too large across the flow is cut to the room instead of
            // sticking out.
            const bool overflows =
                wish.size[axis] == Layout::kHug && slot.inFlow() && slot.size[axis] > room.size[axis];
            if (wish.fill[axis] > 0 || overflows) slot.size[axis] = room.size[axis];
            // A child of 50 in a room of 200 with anchor 0.5 starts at 75.
            origin[axis] =
                room.origin[axis] + (room.size[axis] - slot.size[axis]) * wish.anchor.value_or(layout.gravity)[axis];
        }
        // The offset comes last and moves no sibling.
        placeWidget(*slot.widget, {origin + wish.offset, slot.size}, widget.toPixels, widget.shownTint, placed);
    }
}

}  // namespace engine
