/*
 * Grows hair out of the skull's own surface and keeps the finished styles for reuse. `hairStyles`
 * makes one mesh and one material per table row; `buildHair` samples `hairPoint` over a grid and
 * then adds any ponytail, bun or bunches as closed shapes. `hairPoint` follows the style's
 * hairline down the skull, pushes the point outward by the style's lengths and tucks the last
 * stretch under the skin. Everything is bound to the head joint, so the hair moves with the head
 * as one piece.
 */
#include <algorithm>
#include <cmath>
#include <map>
#include <span>

#include "content/art/figures/head.h"
#include "content/art/figures/loft.h"

namespace content {
namespace {

using engine::Colour;
using engine::kPi;
using engine::rgb;
using engine::Vec3;

// Halfway between chin and crown: (1.505 + 1.785) / 2 = 1.645. It has to follow if either height
// changes.
constexpr Vec3 kSkullCentre{0, 1.645f, 0};

/// How far down the skull the hair reaches (0 at the crown, 0.5 level with the eyes), in even steps from the middle of
/// the forehead round to the nape.
using Hairline = std::array<float, 9>;
constexpr Hairline kShortCut{0.28f, 0.28f, 0.29f, 0.5f, 0.47f, 0.55f, 0.66f, 0.7f, 0.71f};
constexpr Hairline kFringe{0.34f, 0.33f, 0.35f, 0.5f, 0.49f, 0.6f, 0.7f, 0.73f, 0.74f};
constexpr Hairline kTiedBack{0.25f, 0.29f, 0.36f, 0.47f, 0.49f, 0.58f, 0.68f, 0.72f, 0.73f};
constexpr Hairline kLoose{0.27f, 0.32f, 0.41f, 0.72f, 0.78f, 0.8f, 0.8f, 0.8f, 0.8f};

enum class Gathering { None, Ponytail, Bun, TopKnot, Bunches };

/// Lengths are in metres above the skull.
struct Style {
    Colour colour;
    Hairline hairline = kShortCut;
    float thickness = 0.012f;
    float quiff = 0;
    float crest = 0;
    // Raises and lowers the surface by up to this much. Thickness counts for at least 0.4 of its
    // value, so curls below that share cannot sink the hair into the skull: 0.007 against 0.4 *
    // 0.03 = 0.012.
    float curls = 0;
    float tufts = 0;
    /// How far the ends stand off the jaw and the neck.
    float flare = 0;
    Gathering gathering = Gathering::None;
};

constexpr Style kMen[] = {
    {.colour = rgb(0x5e3a20), .thickness = 0.015f, .quiff = 0.04f, .tufts = 0.014f},
    {.colour = rgb(0x241c1c), .thickness = 0.03f, .curls = 0.007f},
    {.colour = rgb(0xe3b653), .hairline = kFringe, .thickness = 0.02f, .quiff = 0.015f, .tufts = 0.012f},
    {.colour = rgb(0x2b201c), .thickness = 0.009f, .gathering = Gathering::TopKnot},
    {.colour = rgb(0x1f1a1a), .thickness = 0.007f},
    {.colour = rgb(0xa44a1e), .hairline = kFringe, .thickness = 0.018f, .curls = 0.005f},
    {.colour = rgb(0x1e1c26), .thickness = 0.008f, .crest = 0.03f, .tufts = 0.012f},
};
// Row by row this goes with the women's faces, so both tables need the same length and order.
constexpr Style kWomen[] = {
    {.colour = rgb(0xecc05c), .hairline = kTiedBack, .thickness = 0.016f, .gathering = Gathering::Ponytail},
    {.colour = rgb(0x241c1c), .hairline = kTiedBack, .curls = 0.003f, .gathering = Gathering::Bunches},
    {.colour = rgb(0x1e1c26), .hairline = kLoose, .thickness = 0.018f, .flare = 0.035f},
    {.colour = rgb(0x4d2f1c), .hairline = kTiedBack, .thickness = 0.016f, .gathering = Gathering::Ponytail},
    {.colour = rgb(0xb04a1e), .hairline = kTiedBack, .thickness = 0.016f, .gathering = Gathering::Bun},
};

float reachAt(const Hairline& hairline, float u) {
    // The distance from the middle of the forehead (u 0.25), the same to left and right, runs from
    // 0 to 8 at the nape. `remainder` also copes with a u just outside 0 to 1, which the normals
    // ask for. At u 0.45 it is 3.2, a fifth of the way from entry 3 to entry 4.
    const float steps = std::abs(std::remainder(u - 0.25f, 1.0f)) * 16;
    // At the nape steps is 8; stopping at 7 keeps `index + 1` inside the array and still yields
    // the last entry.
    const int index = std::min(static_cast<int>(steps), 7);
    return engine::lerp(hairline[index], hairline[index + 1], steps - index);
}

// 1 at no distance, about 0.37 at `width`, and the same for negative distances.
float bump(float distance, float width) {
    return std::exp(-distance * distance / (width * width));
}

Vec3 hairPoint(Build build, const Style& style, float u, float v) {
    // The last row turns under, into the skull, which gives the hair an edge.
    constexpr float kEdge = 6 / 7.0f;
    // Nearly the whole reach is covered by `kEdge`; the small second term keeps the last stretch
    // moving down, from 0.993 of the reach to all of it.
    const float down = reachAt(style.hairline, u) * (std::min(v / kEdge, 1.0f) * 0.95f + 0.05f * v);
    const Vec3 root = skullPoint(build, u, down);
    const Vec3 outward = glm::normalize(root - kSkullCentre);
    // Outward is a unit vector, so its parts tell where on the head the point lies. The quiff
    // peaks above the forehead to one side, tufts keep to the top, and the crest is a ridge along
    // x 0.
    const float height =
        style.thickness * (0.8f + 0.4f * outward.y) +
        style.quiff * bump(glm::distance(outward, Vec3{0.3f, 0.72f, 0.62f}), 0.6f) +
        style.tufts * std::abs(std::sin(6 * outward.x + 2.5f * outward.z)) * glm::smoothstep(0.3f, 0.8f, outward.y) +
        style.crest * bump(outward.x, 0.3f) * glm::smoothstep(0.0f, 0.7f, outward.y) +
        style.curls * std::sin(13 * outward.x) * std::sin(13 * outward.y) * std::cos(13 * outward.z);
    // Starts at 0.45 down the skull and is full at 0.8, so only hair that hangs low swings out.
    const Vec3 flare = engine::level(outward) * style.flare * glm::smoothstep(0.45f, 0.8f, down);
    // From `kEdge` to the end the height blends into 6 mm below the skull. On a grid of 7 rows,
    // row 6 still stands at full height and row 7 is under the skin.
    return root + glm::mix(outward * height + flare, outward * -0.006f, glm::smoothstep(kEdge, 1.0f, v));
}

std::vector<std::function<Vec3(float, float)>> gatheredShapes(Gathering gathering) {
    switch (gathering) {
        case Gathering::Ponytail:
            // Rings run from top to bottom as height, half width, half depth and z. The first and
            // last have no width, which closes the ends.
            return {loft({{1.765f, 0, 0, -0.12f},
                          {1.745f, 0.03f, 0.036f, -0.135f},
                          {1.69f, 0.042f, 0.04f, -0.17f},
                          {1.61f, 0.04f, 0.036f, -0.178f},
                          {1.53f, 0.024f, 0.022f, -0.165f},
                          {1.46f, 0, 0, -0.175f}})};
        case Gathering::Bun: return {ellipsoid({0, 1.765f, -0.095f}, Vec3{0.056f})};
        case Gathering::TopKnot: return {ellipsoid({0, 1.785f, -0.065f}, Vec3{0.036f})};
        case Gathering::Bunches:
            return {ellipsoid({-0.095f, 1.77f, -0.03f}, Vec3{0.056f}),
                    ellipsoid({0.095f, 1.77f, -0.03f}, Vec3{0.056f})};
        case Gathering::None: break;
    }
    return {};
}

engine::Geometry buildHair(Build build, const Style& style, int fineness) {
    const auto strands = [](Vec3, float u, float v) {
        // Paler at the root (1.05) and darker at the tip (0.83), with 13 streaks around. A whole
        // number of streaks makes the shades meet at the seam.
        return engine::kWhite.shaded(1.05f - 0.22f * v + 0.09f * std::sin(kPi * v) * std::cos(26 * kPi * u));
    };
    engine::Geometry geometry;
    Surface surface{.pointAt = [&](float u, float v) { return hairPoint(build, style, u, v); },
                    .columns = 16 * fineness,
                    .rows = 7 * fineness,
                    .joints = {{anatomy::kHead}},
                    .tint = strands};
    addSurface(geometry, 0, surface);
    // The same surface is used again, so joints and tint carry over; only the grid and the shape
    // change.
    surface.columns = 7 * fineness;
    surface.rows = 5 * fineness;
    for (const auto& shape : gatheredShapes(style.gathering)) {
        surface.pointAt = shape;
        addSurface(geometry, 0, surface);
    }
    return geometry;
}

}  // namespace

const std::vector<Hair>& hairStyles(Build build, Detail detail) {
    static std::map<std::pair<Build, Detail>, std::vector<Hair>> made;
    std::vector<Hair>& hairs = made[{build, detail}];
    if (!hairs.empty()) return hairs;
    // `Outline` and `Match` get the same grid of 16 by 7, and `Fine` one of 48 by 21.
    const int fineness = detail == Detail::Fine ? 3 : 1;
    for (const Style& style : build == Build::Man ? std::span<const Style>(kMen) : kWomen) {
        // Captured by value, so the builder holds its own copy of the style and needs nothing from
        // this call.
        hairs.push_back({std::make_shared<engine::Mesh>([=] { return buildHair(build, style, fineness); }),
                         engine::makeMaterial({.colour = style.colour, .gloss = 0.12f})});
    }
    return hairs;
}

}  // namespace content
