/*
 * Maps a widget's box to screen pixels and back through `toPixels`, so the layout must have run
 * first.
 */
#include "engine/ui/widget.h"

namespace engine {

Rect Widget::screenRect() const {
    // All four corners count, because a turned widget may have any of them outermost.
    Vec2 low{1e9f}, high{-1e9f};
    for (const Vec2& corner : {anchor::kTopLeft, anchor::kTopRight, anchor::kBottomLeft, anchor::kBottomRight}) {
        const Vec2 pixel = toPixels * Vec3(corner * size, 1);
        low = glm::min(low, pixel);
        high = glm::max(high, pixel);
    }
    return {low, high - low};
}

Vec2 Widget::fromPixels(Vec2 pixel) const {
    // A matrix scaled to nothing has no inverse; the far-off point makes `covers` answer false.
    const bool collapsed = std::abs(glm::determinant(toPixels)) < 1e-8f;
    return collapsed ? Vec2{-1e9f} : Vec2(glm::inverse(toPixels) * Vec3(pixel, 1));
}

}  // namespace engine
