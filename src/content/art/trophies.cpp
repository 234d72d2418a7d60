/*
 * Paints the trophies, the other pictures of a competition and the star ratings, and registers
 * each under its path. Most shapes go through `cast`, which turns a flat outline into rounded
 * metal with three gradients, and the layers are painted from back to front, so the order of calls
 * decides what covers what. `defineOnGrid` scales the painter first, which lets those paintings
 * use a grid of 100 whatever their size in pixels; the ratings are painted directly in pixels.
 */
#include "content/art/trophies.h"

#include "content/art/icons.h"
#include "content/art/painter.h"
#include "state/sprite_paths.h"

namespace content {
namespace {

using engine::Colour;
using engine::kWhite;
using engine::rgb;
using engine::Vec2;

/// Trophies are painted on a grid of 100.
constexpr int kTrophyPixels = 500;

// The three tones of a surface. `paintPlinth` makes one out of a stone's colour too, so it need
// not be a metal.
struct Metal {
    Colour light, body, dark;
};
constexpr Metal kGoldMetal{rgb(0xfff3a8), rgb(0xffc226), rgb(0xb86a00)};
constexpr Metal kSilverMetal{rgb(0xffffff), rgb(0xcddbee), rgb(0x64789f)};

/// Fills an outline as a polished, rounded surface between `left` and `right`, lit from the left.
void cast(Painter& painter, std::string_view outline, const Metal& metal, float left, float right) {
    // The brightest line is about a third of the way across. For a cup from 27 to 73 it is at
    // 41.7; the body colour is back at 57.4, and the dark side sets in from the middle, at 50.
    const float shine = left + (right - left) * 0.32f;
    painter.path(outline).fill({left, 0}, metal.body, {shine, 0}, metal.light);
    // Fades in from the same colour at zero alpha, so that the highlight below shows through
    // without a foreign tint.
    painter.path(outline).fill({shine, 0}, metal.body.withAlpha(0), {(shine + right) / 2, 0}, metal.body);
    painter.path(outline).fill({(left + right) / 2, 0}, metal.dark.withAlpha(0), {right, 0},
                               metal.dark.withAlpha(0.85f));
    // Follows the outline that the last fill set.
    painter.stroke(metal.dark.shaded(0.8f), 0.6f);
}

void paintHandles(Painter& painter, std::string_view outline, const Metal& metal) {
    // One line in three widths, the narrower over the wider, looks like a tube: the dark edge that
    // remains is 0.6 on each side.
    painter.path(outline).stroke(metal.dark, 5).stroke(metal.body, 3.8f).stroke(metal.light, 1.2f);
}

// Comes after the stem, whose foot reaches down to 81, so that the block, which starts at 80,
// covers its lower edge.
void paintPlinth(Painter& painter, Colour stone) {
    const Metal polished{engine::mix(stone, kWhite, 0.3f), stone, stone.shaded(0.4f)};
    painter.ellipse({50, 96.5f}, {31, 3}).fill(rgb(0x000000, 0.3f));
    cast(painter, "R31 80 38 14 1.5", polished, 31, 69);
    cast(painter, "R27 92 46 4.5 1.5", kGoldMetal, 27, 73);
    // The plate ends at 59, but its gradient runs on to 66, so its right edge gets less than half
    // of the full shade.
    cast(painter, "R41 83.5 18 6 1", kGoldMetal, 41, 66);
}

void paintGlint(Painter& painter, Vec2 centre, float radius) {
    painter.star(centre, radius, 4, 0.22f).fill(kWhite);
}

void paintEmbossedStar(Painter& painter, Vec2 centre, float radius, const Metal& metal) {
    // The dark copy is a tenth of the radius lower and shows under the star as its thickness, 0.8
    // for a radius of 8.
    painter.star(centre + Vec2{0, radius * 0.1f}, radius).fill(metal.dark);
    painter.star(centre, radius).fill(centre - radius, metal.light, centre + radius, metal.body);
}

/// A broad gold cup under a crown.
void paintLeagueTrophy(Painter& painter) {
    paintHandles(painter, "M30 29 C8 20 8 48 35 54 M70 29 C92 20 92 48 65 54", kGoldMetal);
    cast(painter, "M45 58 55 58 Q52 73 64 77 L64 81 36 81 36 77 Q48 73 45 58Z", kGoldMetal, 40, 62);
    cast(painter, "M36 22 32 8 42 14 50 4 58 14 68 8 64 22Z O32 7 2 O50 3.5 2.2 O68 7 2", kGoldMetal, 30, 72);
    painter.circle({50, 16}, 2.3f).fill(rgb(0xe23a48));
    cast(painter, "M27 24 73 24 C73 48 64 62 50 62 C36 62 27 48 27 24Z", kGoldMetal, 27, 73);
    // The rim spans 21 to 26 and so covers the seam between the crown, which ends at 22, and the
    // cup, which starts at 24.
    cast(painter, "R24.5 21 51 5 2.5", kGoldMetal, 24, 76);
    cast(painter, "R42 62 16 4 2", kGoldMetal, 42, 58);
    painter.circle({50, 41}, 10.5f).fill(rgb(0x1d56c4)).stroke(kGoldMetal.dark, 0.8f);
    paintEmbossedStar(painter, {50, 41}, 8, kGoldMetal);
    paintPlinth(painter, rgb(0x24479a));
    paintGlint(painter, {32, 27}, 7);
}

/// A blue globe in a gold chalice with wings.
void paintWorldCupTrophy(Painter& painter) {
    for (float side : {-1.0f, 1.0f}) {
        painter.scoped([&] {
            // Mirrors the wing about x = 50. The gradient is mirrored with it, so both wings are
            // brightest on the side near the middle. The scope undoes the change before the other
            // side.
            painter.translate({50, 0}).scale({side, 1});
            cast(painter, "M10 58 Q30 56 32 44 L25 46 Q37 40 37 29 L29 34 Q40 24 37 11 Q31 24 21 28Z", kGoldMetal, 10,
                 46);
        });
    }
    painter.circle({50, 25}, 21).fillRadial({43, 17}, 32, rgb(0x8fe0ff), rgb(0x1450c0));
    // Icons are drawn on a grid of 24, so their centre is at 12. Here 24.6 + 12 * 2.117 is 50 and
    // -0.4 + 12 * 2.117 is 25, the centre of the globe.
    painter.scoped([&] { paintIcon(painter.translate({24.6f, -0.4f}).scale(Vec2{2.117f}), "globe", kGoldMetal.body); });
    cast(painter, "M45 58 55 58 Q52 73 64 77 L64 81 36 81 36 77 Q48 73 45 58Z", kGoldMetal, 40, 62);
    cast(painter, "M26 30 Q50 50 74 30 C72 50 62 62 50 62 C38 62 28 50 26 30Z", kGoldMetal, 26, 74);
    cast(painter, "R42 62 16 4 2", kGoldMetal, 42, 58);
    paintEmbossedStar(painter, {50, 50}, 7, kSilverMetal);
    paintPlinth(painter, rgb(0x16835a));
    paintGlint(painter, {39, 13}, 8);
}

/// A tall silver cup with red ribbons.
void paintKnockoutTrophy(Painter& painter) {
    painter.path("M19 18 Q10 38 14 62 L18 57 23 61 Q18 38 23 20Z M81 18 Q90 38 86 62 L82 57 77 61 Q82 38 77 20Z")
        .fill({0, 18}, rgb(0xb31d30), {0, 62}, rgb(0xff5d55));
    paintHandles(painter, "M33 16 20 16 Q20 40 38 47 M67 16 80 16 Q80 40 62 47", kSilverMetal);
    cast(painter, "M45 58 55 58 Q52 73 64 77 L64 81 36 81 36 77 Q48 73 45 58Z", kSilverMetal, 40, 62);
    cast(painter, "M31 9 69 9 C68 36 64 62 50 62 C36 62 32 36 31 9Z", kSilverMetal, 31, 69);
    cast(painter, "R28 5.5 44 5 2.5", kGoldMetal, 28, 72);
    cast(painter, "R42 61 16 4 2", kGoldMetal, 42, 58);
    painter.circle({50, 30}, 11).fill(rgb(0xd9302f)).stroke(kGoldMetal.body, 1.4f);
    // Puts the icon's centre on the medallion's: 41.6 + 12 * 0.7 is 50 and 21.6 + 12 * 0.7 is 30.
    painter.scoped([&] { paintIcon(painter.translate({41.6f, 21.6f}).scale(Vec2{0.7f}), "bolt", kGoldMetal.light); });
    paintPlinth(painter, rgb(0x9c2233));
    paintGlint(painter, {35, 13}, 7);
}

void paintRays(Painter& painter) {
    constexpr int kRays = 14;
    painter.translate({50, 50}).circle({}, 36).fillRadial({}, 36, kWhite.withAlpha(0.5f), kWhite.withAlpha(0));
    for (int ray = 0; ray < kRays; ++ray) {
        // The turns add up, since nothing undoes them in the loop: 14 steps of about 25.7 degrees
        // make one full circle.
        painter.rotate(360.0f / kRays).path("M0 0 -5.5 50 5.5 50Z").fillRadial({}, 50, kWhite, kWhite.withAlpha(0));
    }
}

void paintOpenPlace(Painter& painter) {
    // The scope keeps the icon's scale away from the text, which is placed on the grid of 100.
    painter.scoped([&] { paintIcon(painter.scale(Vec2{100 / 24.0f}), "shield", rgb(0x0a1a3c, 0.6f)); });
    painter.text("?", {50, 48}, 52).fill(rgb(0x6aa6ff));
}

void paintFrame(Painter& painter) {
    painter.rect({5, 5}, {90, 90}, 7.5f);
    // The translucent strokes overlap, so the glow gets denser inwards: 14 per cent at the edge,
    // then 26, then 36 under the solid line. The widest reaches to 0.5 from the picture's edge.
    for (float width : {9.0f, 7.0f, 5.0f}) painter.stroke(kWhite.withAlpha(0.14f), width);
    painter.stroke(kWhite, 2.6f);
}

void paintRating(Painter& painter, int stars) {
    constexpr Metal kUnearned{rgb(0x33528f), rgb(0x233c72), rgb(0x0a1a3c)};
    constexpr Vec2 kCentres[] = {{52, 76}, {150, 62}, {248, 76}};
    for (int star = 0; star < 3; ++star) {
        // Stars fill from the left, so a rating of 2 lights the left one and the larger middle
        // one.
        paintEmbossedStar(painter, kCentres[star], star == 1 ? 58 : 46, star < stars ? kGoldMetal : kUnearned);
    }
}

void defineOnGrid(std::string_view path, Painting painting) {
    // The callback holds its own copy of the painting, so it does not depend on this function's
    // parameter.
    definePicture(path, kTrophyPixels, kTrophyPixels,
                  [painting](Painter& painter) { painting(painter.scale(Vec2{kTrophyPixels / 100.0f})); });
}

}  // namespace

void defineTrophies() {
    defineOnGrid(kLeagueTrophy, paintLeagueTrophy);
    defineOnGrid(kWorldCupTrophy, paintWorldCupTrophy);
    defineOnGrid(kKnockoutTrophy, paintKnockoutTrophy);
    defineOnGrid(kFramePicture, paintFrame);
    defineOnGrid(kOpenPlacePicture, paintOpenPlace);
    defineOnGrid(kRaysPicture, paintRays);
    // No stars is a rating as well, which makes four pictures.
    for (int stars = 0; stars <= 3; ++stars) {
        definePicture(sprites::rating(stars), 300, 124, [stars](Painter& painter) { paintRating(painter, stars); });
    }
}

}  // namespace content
