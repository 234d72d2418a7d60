/*
 * Turns quads into triangles in pixels, grouped into batches that keep the painting order. Each
 * widget calls begin first, and its transform, pixel size and tint apply to all quads until the
 * next begin. A batch has at most one picture, but quads that read the glyph atlas fit into any
 * batch of triangles.
 */
#include "engine/ui/draw_list.h"

#include <algorithm>

#include "engine/ui/font.h"

namespace engine {
namespace {

constexpr float kSolid = 1e5f;

}  // namespace

void DrawList::clear() {
    vertices_.clear();
    batches_.clear();
}

void DrawList::begin(const glm::mat3& toPixels, float restingScale, Colour tint) {
    toPixels_ = toPixels;
    // How many units one pixel covers. The floor keeps this finite when a widget is scaled down to
    // nothing.
    pixelSize_ = 1 / std::max(glm::length(Vec2(toPixels[0])), 0.05f);
    restingScale_ = restingScale;
    tint_ = tint;
}

Vec2 DrawList::snapped(Vec2 point) const {
    const Vec2 pixel = toPixels_ * Vec3(point, 1);
    return point + (glm::round(pixel) - pixel) * pixelSize_;
}

void DrawList::add(const Quad& quad) {
    // A soft edge straddles the outline, so half of it needs room outside the box: a blur of 12
    // adds 6 on each side.
    const Vec2 margin{quad.hardEdged ? 0 : std::max(quad.blur, pixelSize_) / 2};
    const Vec2 low = quad.box.origin - margin, high = quad.box.end() + margin;
    const Vec2 corners[] = {low, {high.x, low.y}, high, {low.x, high.y}};
    addPart(quad, corners);
}

void DrawList::addPart(const Quad& quad, std::span<const Vec2> polygon) {
    const Rect& box = quad.box;
    // Besides skipping what cannot be seen, this protects the division by the box size below.
    if (box.size.x <= 0 || box.size.y <= 0 || std::max(quad.top.a, quad.bottom.a) * tint_.a <= 0) return;

    // Plain boxes take their white from the glyph atlas. It is always at hand, so only a new picture needs a new batch.
    const bool fromAtlas = !quad.texture || quad.texture == font::atlas();
    const Rect window = quad.texture ? quad.textureWindow : font::whiteWindow();
    if (batches_.empty() || batches_.back().models) batches_.emplace_back();
    if (!fromAtlas) {
        // A batch that has no picture so far adopts this one; a different picture starts a new
        // batch.
        if (batches_.back().texture && batches_.back().texture != quad.texture) batches_.emplace_back();
        batches_.back().texture = quad.texture;
    }

    // For a hard edge the outline moves two pixels out, so its softening falls beyond the box.
    const Vec2 halfSize = box.size / 2.0f + (quad.hardEdged ? 2 * pixelSize_ : 0);
    const Vec3 edge{std::min({quad.radius, halfSize.x, halfSize.y}), std::max(quad.blur, pixelSize_),
                    quad.rim > 0 ? quad.rim : kSolid};
    // A fan of n corners gives n - 2 triangles, so a plain box takes six vertices.
    for (std::size_t last = 2; last < polygon.size(); ++last) {
        for (const Vec2& point : {polygon[0], polygon[last - 1], polygon[last]}) {
            // In the soft margin the share runs below 0 or above 1, hence the clamp for the
            // colour.
            const Vec2 share = (point - box.origin) / box.size;
            vertices_.push_back({toPixels_ * Vec3(point, 1), window.origin + share * window.size,
                                 mix(quad.top, quad.bottom, std::clamp(share.y, 0.0f, 1.0f)) * tint_,
                                 point - box.centre(), halfSize, edge, fromAtlas ? 1.0f : 0.0f});
        }
        batches_.back().vertexCount += 3;
    }
}

}  // namespace engine
