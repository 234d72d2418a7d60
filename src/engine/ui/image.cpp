/*
 * Paints a picture, or a plain bar, fitted to its widget and cut to the filled amount. Fitting
 * changes either the quad's box or its texture window, and the fill polygon is then cut from that
 * final box, so the amount refers to the visible picture.
 */
#include "engine/ui/image.h"

#include <algorithm>

#include "engine/scene/resources.h"
#include "engine/ui/draw_list.h"

namespace engine {
namespace {

/// The polygon that covers `amount` of the box.
std::vector<Vec2> filledPart(Rect box, Image::Fill fill, float amount) {
    std::vector<Vec2> shares;
    if (fill == Image::Fill::Rightwards) shares = {{0, 0}, {amount, 0}, {amount, 1}, {0, 1}};
    // Points are shares of the box with y downwards, so an amount of 0.25 starts at 0.75.
    if (fill == Image::Fill::Upwards) shares = {{0, 1 - amount}, {1, 1 - amount}, {1, 1}, {0, 1}};
    if (fill == Image::Fill::Clockwise) {
        constexpr int kSlices = 8;
        shares = {anchor::kCentre};
        for (int slice = 0; slice <= kSlices; ++slice) {
            const float angle = 2 * kPi * amount * slice / kSlices;
            // Starts at the top. Corners lie 0.71 from the centre, and a radius of 0.8 still
            // reaches 0.74 in the middle of a 45 degree slice, so a full turn covers them.
            shares.push_back(anchor::kCentre + 0.8f * Vec2(std::sin(angle), -std::cos(angle)));
        }
    }
    for (Vec2& share : shares) share = box.origin + share * box.size;
    return shares;
}

}  // namespace

void Image::setSprite(std::string_view path) {
    sprite_ = path;
    texture = path.empty() ? nullptr : Resources<Texture>::load(path);
}

void Image::paint(DrawList& list, Vec2 size) {
    if ((!texture && !solid) || fillAmount <= 0) return;
    Quad quad{.box = {{}, size}, .top = colour, .radius = cornerRadius, .texture = texture};
    if (texture && fit != Fit::Stretch) {
        // For a 200 by 100 picture in a 100 by 100 widget the ratio is (0.5, 1). Contain shows it
        // 100 by 50, starting 25 down; Cover shows the middle half of its width.
        const Vec2 ratio = size / Vec2(texture->bitmap().width, texture->bitmap().height);
        if (fit == Fit::Contain) {
            const Vec2 shown = size * std::min(ratio.x, ratio.y) / ratio;
            quad.box = {(size - shown) / 2.0f, shown};
        } else {
            const Vec2 window = ratio / std::max(ratio.x, ratio.y);
            quad.textureWindow = {(1.0f - window) / 2.0f, window};
        }
    }
    fillAmount >= 1 ? list.add(quad) : list.addPart(quad, filledPart(quad.box, fill, fillAmount));
}

}  // namespace engine
