/*
 * Paints the skin materials and gives the skull its shape. `faces` turns each table row into a
 * square texture through `makeFaces` and `paintFace`, which lays down skin, eyes, beard and mouth
 * in that order, so that later layers cover earlier ones. Both lists are made on the first call
 * and kept, so callers share the materials. `skullPoint` is arithmetic without state, and the hair
 * is raised from the same surface.
 */
#include <cmath>
#include <span>

#include "content/art/figures/head.h"
#include "content/art/painter.h"

namespace content {
namespace {

using engine::Colour;
using engine::kPi;
using engine::kWhite;
using engine::rgb;

constexpr int kFacePixels = 256;
constexpr Colour kLash = rgb(0x22140f);

enum class Beard { None, Stubble, Goatee, Full };

struct Face {
    Colour skin;
    Colour iris;
    bool grins = false;
    Beard beard = Beard::None;
};

// A face shares its index with a hair style, so the men's table in hair.cpp must keep the same
// length and order: with 7 rows in each, looks 9 gives row 2 of both.
constexpr Face kMen[] = {
    {rgb(0xf0b489), rgb(0x5a3a1e), true},
    {rgb(0x9a6240), rgb(0x33200f), true},
    {rgb(0xffcfae), rgb(0x2f7fc4)},
    {rgb(0xc98a58), rgb(0x3d2612), false, Beard::Full},
    {rgb(0x77492f), rgb(0x2a190c), true, Beard::Goatee},
    {rgb(0xf8c6a2), rgb(0x3d8a4f), false, Beard::Stubble},
    {rgb(0xe6b482), rgb(0x2f1d10)},
};
constexpr Face kWomen[] = {
    {rgb(0xffcfb0), rgb(0x2f7fc4), true}, {rgb(0x9a6240), rgb(0x33200f), true}, {rgb(0xeebb8e), rgb(0x2f1d10)},
    {rgb(0xd49665), rgb(0x5a3a1e), true}, {rgb(0xfbc8a8), rgb(0x3d8a4f)},
};

// The paintings are in millimetres from the middle of the face, with y running down from the crown.

void paintEye(Painter& painter, const Face& face, bool woman) {
    constexpr std::string_view kOpening = "M22 146 Q27 125 45 126 Q60 127 65 143 Q57 155 43 155 Q29 155 22 146Z";
    painter.circle({58, 186}, 30).fillRadial({58, 186}, 30, rgb(0xf0604a, woman ? 0.3f : 0.16f), rgb(0xf0604a, 0));
    painter.circle({42, 136}, 32).fillRadial({42, 136}, 32, face.skin.shaded(0.88f), face.skin.withAlpha(0));
    // The clip ends with this scope. It keeps the iris inside the lids, while the lash line below
    // has to lie across the edge.
    painter.scoped([&] {
        painter.path(kOpening).fill(kWhite).clip();
        painter.circle({41, 140}, 12.5f).fill(face.iris).stroke(kLash, 1.5f);
        painter.circle({41, 140}, 6.5f).fill(kLash);
    });
    painter.path("M22 146 Q27 125 45 126 Q60 127 65 143").stroke(kLash, woman ? 4.5f : 3.2f);
    if (woman) painter.path("M62 136 72 131").stroke(kLash, 3.5f);
    painter.path(woman ? "M20 113 Q46 97 71 114 Q46 104 21 117Z" : "M18 106 Q46 94 71 112 L69 116 Q46 105 19 116Z")
        .fill(rgb(0x35211a));
}

void paintBeard(Painter& painter, Beard beard) {
    if (beard == Beard::None) return;
    // Stubble and a full beard share an outline and differ in opacity. The outlines run to y 290,
    // past the 280 that the texture shows, so no gap is left beneath them.
    painter
        .path(beard == Beard::Goatee
                  ? "M0 199 Q44 197 50 226 Q56 270 40 290 L-40 290 Q-56 270 -50 226 Q-44 197 0 199Z"
                  : "M-150 150 Q-120 150 -105 190 Q-80 222 -48 208 Q0 188 48 208 Q80 222 105 190 Q120 150 150 150 "
                    "L150 290 -150 290Z")
        .fill(kLash.withAlpha(beard == Beard::Stubble ? 0.2f : 0.72f));
}

void paintMouth(Painter& painter, const Face& face, bool woman) {
    const Colour lips = mix(face.skin.shaded(0.75f), rgb(0xd8384c), woman ? 0.6f : 0.2f);
    if (face.grins) {
        painter.path("M-33 208 Q0 219 33 208 Q24 234 0 234 Q-24 234 -33 208Z")
            .stroke(lips, woman ? 7 : 4)
            .fill(rgb(0x5c1a1c));
        painter.path("M-31 209.5 Q0 219.5 31 209.5 L25 222 Q0 232 -25 222Z").fill(kWhite);
    } else {
        painter.path("M-27 217 Q0 213 27 217 Q16 234 0 234 Q-16 234 -27 217Z").fill(lips);
        painter.path("M-31 214 Q0 230 31 214").stroke(rgb(0x5c2420), 3);
    }
}

void paintFace(Painter& painter, const Face& face, bool woman) {
    painter.clear(face.skin);
    // Fits 330 by 280 units to the texture with x 0 in the middle: x 165 lands on (165 + 165) *
    // 256 / 330 = 256.
    painter.scale({kFacePixels / 330.0f, kFacePixels / 280.0f}).translate({165, 0});
    for (float side : {-1, 1}) {
        painter.scoped([&] { paintEye(painter.scale({side, 1}), face, woman); });
        // Drawn outside the mirrored scope, so both glints sit 4.5 to the same side of their iris,
        // at x 36.5 and -45.5.
        painter.circle({41 * side - 4.5f, 135}, 3.4f).fill(kWhite);
    }
    painter.circle({0, 190}, 20).fillRadial({0, 190}, 20, face.skin.shaded(0.7f), face.skin.withAlpha(0));
    paintBeard(painter, face.beard);
    // No scope undoes this scale, so the mouth has to come last.
    paintMouth(painter.scale({1.22f, 1}), face, woman);
}

std::vector<engine::MaterialRef> makeFaces(std::span<const Face> table, bool woman) {
    std::vector<engine::MaterialRef> materials;
    for (const Face& face : table) {
        const Painting painting = [face, woman](Painter& painter) { paintFace(painter, face, woman); };
        materials.push_back(engine::makeMaterial({.texture = paintedTexture(kFacePixels, kFacePixels, painting)}));
    }
    return materials;
}

}  // namespace

engine::Vec3 skullPoint(Build build, float u, float v) {
    const bool woman = build == Build::Woman;
    const float up = std::cos(kPi * v);
    const float jaw = up < 0 ? up * up : 0;
    // Rounding can take the sine just below zero at v 1, where a fractional power would give NaN.
    // A smaller exponent is fuller: below the middle, a sine of 0.5 becomes 0.66 for a man and
    // 0.59 for a woman.
    const float girth = std::pow(std::max(std::sin(kPi * v), 0.0f), up > 0 ? 0.85f : woman ? 0.75f : 0.6f);
    return {0.106f * girth * (1 - 0.2f * jaw) * std::cos(2 * kPi * u),
            engine::lerp(kChinHeight, kCrownHeight, 0.5f + 0.5f * up),
            0.116f * girth * (1 - 0.28f * jaw) * std::sin(2 * kPi * u) + 0.042f * jaw};
}

const std::vector<engine::MaterialRef>& faces(Build build) {
    static const auto kOfMen = makeFaces(kMen, false);
    static const auto kOfWomen = makeFaces(kWomen, true);
    return build == Build::Man ? kOfMen : kOfWomen;
}

}  // namespace content
