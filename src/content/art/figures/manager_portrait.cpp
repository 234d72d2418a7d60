/*
 * Paints a head-and-shoulders portrait in units of 100 by 125 and registers it as a picture of 400
 * by 500 pixels. Suit, face and hair are laid down in that order, so a later layer hides the edges
 * of an earlier one. Paired features are written once for the left half and drawn again mirrored,
 * while details that differ between the sides are painted directly.
 */
#include "content/art/painter.h"
#include "state/sprite_paths.h"

namespace content {
namespace {

using engine::Colour;
using engine::kWhite;
using engine::rgb;

constexpr Colour kSkin = rgb(0xf2b88c);
constexpr Colour kSkinShadow = rgb(0xd58f66);
constexpr Colour kHair = rgb(0x4a3a36);
constexpr Colour kGreyHair = rgb(0xb9b6bd);
constexpr Colour kLine = rgb(0x3a2420);

/// Paints the left half of the picture, and its mirror image.
void onBothSides(Painter& painter, const std::function<void()>& half) {
    half();
    // The mirror sends x to 100 - x, so an ear centred at 26.5 appears again at 73.5, and points
    // at x = 50 stay put, where the halves meet. The scope undoes the flip before the caller goes
    // on.
    painter.scoped([&] {
        painter.translate({100, 0}).scale({-1, 1});
        half();
    });
}

void paintSuit(Painter& painter) {
    painter.path("M3 125 Q3 92 16 86 L40 76 60 76 84 86 Q97 92 97 125Z")
        .fill({20, 80}, rgb(0x4a6bb8), {80, 125}, rgb(0x263c7a));
    painter.path("M38 75 62 75 60 125 40 125Z").fill(rgb(0xf4f7ff));
    painter.path("M40 60 60 60 61 76 50 86 39 76Z").fill({50, 68}, kSkinShadow.shaded(0.9f), {50, 84}, kSkin);
    painter.path("M46 85 54 85 53 92 57 125 43 125 47 92Z").fill({44, 0}, rgb(0xff5147), {57, 0}, rgb(0xc2202b));
    painter.path("M47 101 53.4 97 M46 110 54.6 105 M45 119 55.6 113").stroke(rgb(0xffd23e), 1.3f);
    onBothSides(painter, [&] {
        painter.path("M39 72 50 85 42 92 35 78Z").fill(kWhite).stroke(rgb(0xc5d0e6), 0.6f);
        painter.path("M36 76 28 82 27 95 33 96 29 101 48 126 50 126 Q39 100 36 76Z").fill(rgb(0x1f3166));
        painter.path("M17 104 19 125").stroke(rgb(0x1f3166), 1);
    });
    painter.path("M70 102 80 102 80 108 Q80 112 75 114.5 Q70 112 70 108Z").fill(rgb(0xffd23e));
    painter.star({75, 107.5f}, 3.4f).fill(rgb(0x1f3166));
}

void paintFace(Painter& painter) {
    onBothSides(painter, [&] {
        // The ears come before the face, whose edge at x = 28 covers their inner part from there
        // to 30.9.
        painter.ellipse({26.5f, 46}, {4.4f, 6.6f}).fill(kSkinShadow);
        painter.path("M27 43 Q24 44 26.5 49").stroke(kSkinShadow.shaded(0.8f), 0.9f);
    });
    painter.path("M28 30 Q28 12 50 12 Q72 12 72 30 L72 52 Q70 75 50 76 Q30 75 28 52Z")
        .fillRadial({45, 40}, 42, rgb(0xffd0a8), mix(kSkin, kSkinShadow, 0.6f));
    onBothSides(painter, [&] {
        // Both stops share one red and the outer one is fully transparent, so the blush has no
        // visible rim.
        painter.circle({35, 54}, 7).fillRadial({35, 54}, 7, rgb(0xf0705a, 0.35f), rgb(0xf0705a, 0));
        painter.path("M35 44 Q40 37.5 45.5 44 Q40 47.5 35 44Z").fill(kWhite);
        painter.circle({40.5f, 43.2f}, 2.6f).fill(rgb(0x2f7fc4));
        painter.circle({40.5f, 43.2f}, 1.4f).fill(kLine);
        painter.path("M34.5 44 Q40 37.3 45.7 43.6").stroke(kLine, 1);
        painter.path("M33.5 37.5 Q39 33 45.5 36.3").stroke(kHair, 2.6f);
        painter.path("M33 46 31.3 47.3 M40 55 Q36.5 58 37 61.5").stroke(kSkinShadow, 0.8f);
    });
    // The glints stay out of the mirrored part: both sit 0.9 to the left of their pupils, at 40.5
    // and 59.5, as if lit from one side.
    painter.path("O39.6 42.2 0.8 O58.6 42.2 0.8").fill(kWhite);
    painter.path("M52.5 44 Q57.5 53 54 54.5 Q50 56.5 45.5 54").stroke(kSkinShadow.shaded(0.92f), 1.3f);
    painter.path("M39.5 60 Q50 62.5 60.5 60 Q58 68.5 50 68.5 Q42 68.5 39.5 60Z").fill(rgb(0x8a2c2c));
    painter.path("M40.7 60.7 Q50 62.8 59.3 60.7 L58 63.7 Q50 66 42 63.7Z").fill(kWhite);
}

void paintHair(Painter& painter) {
    // The grey sides go first, so that the lower edge of the hair overlaps their tops.
    onBothSides(painter, [&] { painter.path("M26 27 33 25 Q30 35 30.5 45 L28 45 Q25 36 26 27Z").fill(kGreyHair); });
    painter.path("M25.5 33 Q21 15 33 12 Q42 1 61 5 Q79 9 74.5 33 Q70 29 68 22 Q52 30 35 21 Q31 29 25.5 33Z")
        .fill({40, 4}, kHair.shaded(1.45f), {55, 30}, kHair);
    painter.path("M36 16 Q48 6 64 10 M41 19 Q54 13 68 16").stroke(kGreyHair.withAlpha(0.55f), 1.1f);
}

}  // namespace

void defineManagerPortrait() {
    definePicture(sprites::kManagerPortrait, 400, 500, [](Painter& painter) {
        painter.scale({4, 4});
        paintSuit(painter);
        paintFace(painter);
        paintHair(painter);
    });
}

}  // namespace content
