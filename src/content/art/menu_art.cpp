/*
 * Paints the main menu's tile pictures, the burst for the versus screen, the on and off switches
 * and two small name markers. The tile paintings work on a square of 100 that `defineArt` scales
 * to the wanted number of pixels, so a new size changes the sharpness and not the layout. Small
 * helpers draw the recurring ball, pin, shirt and sparkle at a given place and restore the painter
 * afterwards. Layers are painted from back to front, so the order of the calls decides what
 * overlaps.
 */
#include "content/art/menu_art.h"

#include "content/art/icons.h"
#include "content/art/logo.h"
#include "state/sprite_paths.h"

namespace content {
namespace {

using engine::Colour;
using engine::kWhite;
using engine::rgb;
using engine::Vec2;

constexpr Colour kInk = rgb(0x0a1a3c);
constexpr Colour kPaleGold = rgb(0xfff08a), kDeepGold = rgb(0xf59a0b);

/// Outlines the shape in ink and fills it from light at the top of the picture to dark at the bottom.
void inked(Painter& shape, Colour light, Colour dark) {
    // The fill hides the inner half of the stroke, so 3 units of ink remain outside. The gradient
    // is fixed to the picture and not to the shape, so a small shape shows just a part of its
    // range.
    shape.stroke(kInk, 6).fill({30, 10}, light, {70, 95}, dark);
}

void paintBallAt(Painter& painter, Vec2 centre, float radius) {
    // The football is drawn with radius 100, so a radius of 29 scales it by 0.29. Its outline
    // shrinks with it and reaches about 31.6 from the centre.
    painter.scoped([&] { paintFootball(painter.translate(centre).scale(Vec2{radius / 100})); });
}

void paintSparkle(Painter& painter, Vec2 centre, float radius) {
    painter.star(centre, radius, 4, 0.3f).fill(kWhite);
}

void paintQuickMatch(Painter& painter) {
    // The space that ends the first literal is needed: without it, 88 and 50 would join into one
    // number.
    constexpr std::string_view kFlame =
        "M50 13 Q32 24 22 44 L30 41 Q14 58 8 76 L21 68 Q12 82 7 94 Q24 89 38 80 L33 91 Q52 82 62 71 L61 80 Q80 68 88 "
        "50Z";
    painter.path(kFlame).stroke(kInk, 5).fill({70, 30}, rgb(0xffb21e), {10, 90}, rgb(0xff4a26));
    painter.path("M46 26 Q32 40 29 54 L35 51 Q26 66 23 78 Q38 73 48 65 L46 73 Q64 66 76 54Z").fill(rgb(0xffe45c));
    paintBallAt(painter, {65, 36}, 29);
    paintSparkle(painter, {22, 20}, 8);
    paintSparkle(painter, {85, 80}, 6);
}

void paintPin(Painter& painter, Vec2 tip, float size) {
    painter.scoped([&] {
        // The origin is the tip, so the pin stands on the given point. The head's arc peaks at -19
        // - 11 = -30, which is why `size` is divided by 30 to give the pin's height.
        painter.translate(tip).scale(Vec2{size / 30});
        painter.path("M0 0 C-7 -9 -11 -13 -11 -19 A0 -19 11 180 360 C11 -13 7 -9 0 0Z")
            .stroke(kInk, 5)
            .fill(rgb(0xff5147));
        painter.circle({0, -19}, 4.2f).fill(kWhite);
    });
}

void paintWorldMap(Painter& painter) {
    painter.circle({50, 55}, 40).stroke(kInk, 6).fillRadial({38, 40}, 60, rgb(0x7fd4ff), rgb(0x1d64dc));
    painter.scoped([&] {
        // The clip cuts the coasts off at the globe's edge. It ends with the scope, so that the
        // pins can stick out above the globe.
        painter.circle({50, 55}, 40).clip();
        painter
            .path(
                "M10 30 30 16 44 22 37 30 39 37 29 43 27 50 34 55 45 58 47 66 39 76 35 90 29 77 24 64 26 56 17 48Z "
                "M56 24 70 16 94 36 92 52 82 47 76 42 66 41 58 42 60 34Z "
                "M56 49 66 45 77 49 84 58 78 67 76 78 69 83 66 72 64 63 55 60Z")
            .stroke(rgb(0x1e7d34), 4)
            .fill({30, 20}, rgb(0xb4f05a), {70, 90}, rgb(0x3dbb3f));
    });
    // The route's ends lie 2 units above the tips of the pins, which are painted over them.
    painter.path("M35 66 Q42 38 68 34").stroke(kWhite, 2.5f);
    paintPin(painter, {35, 68}, 22);
    paintPin(painter, {68, 36}, 32);
}

void paintDaily(Painter& painter) {
    inked(painter.rect({12, 17}, {76, 75}, 10), kWhite, rgb(0xcfdcf2));
    // The band repeats the page's rounded upper corners, because it is painted over the page
    // without a clip.
    painter.path("M12 40 12 27 Q12 17 22 17 L78 17 Q88 17 88 27 L88 40Z").fill(rgb(0xf0463f));
    // Two strokes on one path leave 3 units of ink on each side of the pale rings.
    painter.path("M32 9 32 25 M68 9 68 25").stroke(kInk, 11).stroke(rgb(0xdfe8f7), 5);
    painter.star({50, 67}, 21).stroke(kInk, 5).fill({50, 48}, kPaleGold, {50, 84}, kDeepGold);
}

void paintShirt(Painter& painter, Vec2 centre, float tilt, Colour light, Colour dark) {
    painter.scoped([&] {
        painter.translate(centre).rotate(tilt);
        painter.path("M-9 -25 Q0 -15 9 -25 L28 -15 22 -2 15 -5 15 25 -15 25 -15 -5 -22 -2 -28 -15Z")
            .stroke(kInk, 6)
            .fill({0, -25}, light, {0, 25}, dark);
        painter.path("M-9 -23 Q0 -13 9 -23").stroke(kWhite, 3);
        // The band is exactly as wide as the shirt's body, from -15 to 15, so it needs no clip.
        painter.rect({-15, 0}, {30, 8}).fill(kWhite);
    });
}

void paintFriendly(Painter& painter) {
    paintShirt(painter, {33, 42}, -12, rgb(0xffe04d), rgb(0xf59a0b));
    paintShirt(painter, {67, 48}, 12, rgb(0xff7061), rgb(0xd9302f));
    paintBallAt(painter, {44, 78}, 16);
}

void paintTour(Painter& painter) {
    inked(painter.path("M6 30 35 20 65 30 94 20 94 82 65 92 35 82 6 92Z"), rgb(0xfff3cf), rgb(0xf0d08a));
    // The land's lower edge follows the map's: (50, 87) is the midpoint between the map's corners
    // at (35, 82) and (65, 92).
    painter.path("M6 52 Q22 36 38 48 Q52 58 46 72 L50 87 35 82 6 92Z M62 38 Q74 26 94 32 L94 66 Q72 72 66 56Z")
        .fill(rgb(0x7bd348));
    painter.path("M35 20 65 30 65 92 35 82Z").fill(kInk.withAlpha(0.14f));
    for (Vec2 step : {Vec2{20, 74}, {30, 67}, {41, 66}, {52, 68}, {63, 64}})
        painter.circle(step, 3).fill(rgb(0xd9302f));
    paintPin(painter, {73, 56}, 48);
}

void paintTraining(Painter& painter) {
    constexpr std::string_view kCone = "M35 9 45 9 64 80 16 80Z";
    inked(painter.path(kCone), rgb(0xffa23a), rgb(0xf2591a));
    // The two stripes are plain bars 80 wide, and the cone's own shape trims them. The outline
    // outside the cone stays untouched.
    painter.scoped([&] { painter.path(kCone).clip().path("R0 28 80 12 0 R0 52 80 13 0").fill(kWhite); });
    // Painted after the cone, the base covers its lower edge at y = 80.
    inked(painter.rect({7, 79}, {66, 11}, 4), rgb(0xffa23a), rgb(0xe04d12));
    paintBallAt(painter, {73, 72}, 21);
}

void paintVersus(Painter& painter) {
    painter.star({50, 50}, 47, 12, 0.74f).stroke(kInk, 4).fillRadial({50, 50}, 47, rgb(0xffb21e), rgb(0xff4a26));
    painter.translate({50, 50})
        .rotate(-8)
        .text("VS", {0, 0}, 46)
        .stroke(kInk, 8)
        .fill({0, -16}, kWhite, {0, 16}, kPaleGold);
}

void paintBeams(Painter& painter) {
    painter.translate({50, 46});
    painter.circle({0, 0}, 42).fillRadial({0, 0}, 42, kWhite.withAlpha(0.28f), kWhite.withAlpha(0));
    // The wedges are 80 long, and the farthest corner is about 74 from the centre, so the beams
    // run off the picture. Past radius 70 they keep the faint outer colour.
    for (int beam = 0; beam < 14; ++beam) {
        painter.rotate(360.0f / 14)
            .path("M0 0 80 -9 80 9Z")
            .fillRadial({0, 0}, 70, kWhite.withAlpha(0.2f), kWhite.withAlpha(0.02f));
    }
}

/// The painting covers a square of 100.
void defineArt(std::string_view path, int pixels, Painting painting) {
    definePicture(path, pixels, pixels, [=](Painter& painter) { painting(painter.scale(Vec2{pixels / 100.0f})); });
}

void defineSwitch(std::string_view path, bool on, std::string_view iconName) {
    definePicture(path, 256, 128, [=](Painter& painter) {
        const Colour colour = on ? rgb(0x43bd37) : rgb(0x51658f);
        // Both positions are 60 from the middle of the track, at 128.
        const Vec2 knob{on ? 188 : 68, 64};
        painter.rect({8, 8}, {240, 112}, 56).fill(colour).stroke(kWhite.withAlpha(0.4f), 4);
        painter.circle(knob, 48).fill(kWhite);
        // The icon's square of 24 becomes 60 wide, so starting 30 above and to the left of the
        // knob's centre centres it. It takes the track's colour.
        paintIcon(painter.translate(knob - 30.0f).scale(Vec2{2.5f}), iconName, colour);
    });
}

void defineMarker(std::string_view path, std::string_view iconName, Colour colour) {
    // The icon's square of 24 times 4 fills the 96 pixels.
    definePicture(path, 96, 96, [=](Painter& painter) { paintIcon(painter.scale(Vec2{4}), iconName, colour); });
}

}  // namespace

void defineMenuArt() {
    defineArt(kQuickMatchArt, 448, paintQuickMatch);
    defineArt(kWorldMapArt, 320, paintWorldMap);
    defineArt(kDailyArt, 256, paintDaily);
    defineArt(kFriendlyArt, 256, paintFriendly);
    defineArt(kTourArt, 256, paintTour);
    defineArt(kTrainingArt, 256, paintTraining);
    defineArt(kTileBeamsPicture, 512, paintBeams);
    defineArt(kVersusArt, 384, paintVersus);

    defineSwitch(sprites::kSoundOn, true, "sound");
    defineSwitch(sprites::kSoundOff, false, "sound-off");
    defineSwitch(sprites::kSwitchOn, true, "check");
    defineSwitch(sprites::kSwitchOff, false, "close");
    defineMarker(sprites::kNameBeingEdited, "check", rgb(0x7fe03f));
    defineMarker(sprites::kNameStored, "pencil", rgb(0xb4cdf5));
}

}  // namespace content
