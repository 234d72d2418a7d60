/*
 * Paints the pictures of the coin packs from shared pieces: single coins, heaps and stacks.
 * defineCoinPacks pairs each pack with a painting by position and scales the painter, so that a
 * painting works in a square of 100 units with y running down. Within a painting the order of
 * calls is the depth: what comes first lies behind what follows.
 */
#include <initializer_list>

#include "content/art/icons.h"
#include "shell/store_menu_listener.h"

namespace content {
namespace {

using engine::Colour;
using engine::kWhite;
using engine::rgb;
using engine::Vec2;

constexpr int kPixels = 400;
constexpr Colour kOutline = rgb(0x3a1f0a);

// Scales the coin drawing so that its point (12, 12) lands on the centre: a radius of 9 gives a
// scale of 0.75. The scope keeps this move and scale away from the shapes painted afterwards.
void paintCoinAt(Painter& painter, Vec2 centre, float radius) {
    painter.circle(centre, radius).fill(kOutline);
    painter.scoped([&] { paintCoin(painter.translate(centre - radius).scale(Vec2{radius / 12})); });
}

void paintHeap(Painter& painter, std::initializer_list<Vec2> centres) {
    for (Vec2 centre : centres) paintCoinAt(painter, centre, 9);
}

// Builds from the bottom up, so that each coin covers part of the one below. The foot is the
// middle of the lowest face; with 8 coins from (50, 70) the top one lies at (51, 35).
void paintStack(Painter& painter, Vec2 foot, int coins) {
    for (int i = 0; i < coins; ++i) {
        const Vec2 centre = foot + Vec2(i % 2, -5 * i);
        // The darker ellipse, 3 units lower, is the coin's edge; the face then covers all but its
        // lower rim.
        painter.ellipse(centre + Vec2{0, 3}, {13, 5.5f}).stroke(kOutline, 2).fill(rgb(0xdd8c00));
        painter.ellipse(centre, {13, 5.5f}).fill(centre - 8.0f, rgb(0xfff08a), centre + 10.0f, rgb(0xffb114));
    }
}

void paintPile(Painter& painter) {
    paintStack(painter, {50, 70}, 8);
    paintStack(painter, {27, 76}, 5);
    paintStack(painter, {72, 76}, 4);
    paintCoinAt(painter, {51, 77}, 14);
}

void paintBag(Painter& painter) {
    painter.path("M40 34 C10 52 12 88 50 88 C88 88 90 52 60 34 L68 15 Q58 21 50 14 Q42 21 32 15Z")
        .stroke(kOutline, 4)
        .fill({30, 20}, rgb(0xff7a66), {70, 90}, rgb(0xb81f2a));
    painter.path("M39 35 61 35 M58 35 68 45").stroke(kOutline, 7).stroke(rgb(0xffd23e), 4);
    paintCoinAt(painter, {50, 64}, 14);
    paintStack(painter, {81, 86}, 2);
}

void paintSack(Painter& painter) {
    // The coins come before the sack, whose rim starts at y = 32 and hides the lower part of the
    // front ones.
    paintHeap(painter, {{50, 16}, {38, 22}, {62, 22}, {30, 30}, {70, 30}, {44, 29}, {57, 30}});
    painter.path("M26 40 C10 62 8 90 30 90 L70 90 C92 90 90 62 74 40Z")
        .stroke(kOutline, 4)
        .fill({30, 40}, rgb(0xe6bd7e), {70, 90}, rgb(0xa8703a));
    painter.rect({19, 32}, {62, 12}, 6).stroke(kOutline, 4).fill(rgb(0xf0d09a));
    painter.star({50, 68}, 15).fill(rgb(0x7d4c22));
    paintStack(painter, {83, 88}, 3);
    paintCoinAt(painter, {16, 85}, 9);
}

void paintPitcher(Painter& painter) {
    painter.path("M66 38 C98 30 96 70 72 72").stroke(kOutline, 11).stroke(rgb(0xb9c8e4), 7);
    paintHeap(painter, {{47, 11}, {37, 17}, {57, 17}, {47, 22}, {31, 24}, {63, 24}});
    painter.path("M21 26 72 26 Q62 40 68 48 C84 66 72 84 60 86 L64 92 30 92 34 86 C20 84 10 66 27 48 Q33 40 21 26Z")
        .stroke(kOutline, 4)
        .fill({25, 40}, kWhite, {75, 80}, rgb(0x8298c4));
    painter.path("M22 58 Q47 68 73 58 L74 69 Q47 79 20 69Z").fill(rgb(0x1d64dc));
    paintCoinAt(painter, {47, 68}, 10);
    paintStack(painter, {82, 89}, 3);
    paintStack(painter, {15, 90}, 2);
}

void paintTrunk(Painter& painter) {
    painter.path("M14 48 10 22 Q12 9 26 9 L74 9 Q88 9 90 22 L86 48Z")
        .stroke(kOutline, 7)
        .fill(rgb(0x6e3a17))
        .stroke(rgb(0xffc531), 3);
    paintHeap(
        painter,
        {{50, 27}, {37, 33}, {63, 33}, {26, 41}, {74, 41}, {50, 38}, {38, 45}, {62, 45}, {20, 49}, {80, 49}, {50, 49}});
    painter.rect({11, 52}, {78, 36}, 4).stroke(kOutline, 4).fill({50, 52}, rgb(0xb8702f), {50, 88}, rgb(0x7a4019));
    painter.path("M11 68 89 68 M11 78 89 78").stroke(kOutline.withAlpha(0.4f), 1);
    // The gradient runs from y = 50 to 90 for each band, whatever its own height, so that all the
    // metal is lit alike.
    for (std::string_view band : {"R20 54 8 34 0", "R72 54 8 34 0", "R9 51 82 7 2", "R42 55 16 18 4"}) {
        painter.path(band).stroke(kOutline, 2).fill({0, 50}, rgb(0xffe45c), {0, 90}, rgb(0xf59a0b));
    }
    painter.circle({50, 64}, 3).fill(kOutline);
    paintStack(painter, {84, 90}, 2);
}

}  // namespace

void defineCoinPacks() {
    // The order must follow kCoinPacks, and each pack needs an entry, because the loop below
    // indexes both with the same i.
    constexpr std::array kPaintings{paintPile, paintBag, paintSack, paintPitcher, paintTrunk};
    for (std::size_t i = 0; i < kCoinPacks.size(); ++i) {
        // Copies the function pointer into the closure, which then doesn't depend on the local
        // array.
        definePicture(kCoinPacks[i].picture, kPixels, kPixels, [paint = kPaintings[i]](Painter& painter) {
            painter.scale(Vec2{kPixels / 100.0f})
                .circle({50, 52}, 48)
                .fillRadial({50, 52}, 48, kWhite.withAlpha(0.5f), kWhite.withAlpha(0));
            paint(painter);
            painter.star({14, 16}, 7, 4, 0.3f).star({90, 30}, 5, 4, 0.3f).fill(kWhite);
        });
    }
}

}  // namespace content
