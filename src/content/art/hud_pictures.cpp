/*
 * Defines the pictures of the on-screen controls and pointers, and builds the animated chevrons
 * that lie on the ground. `defineSquare` gives the paint functions a common square with its origin
 * in the middle, whatever the size in pixels. `addChevrons` loads by name the picture that
 * `defineHudPictures` registers and lays it on a flat mesh.
 */
#include "content/art/hud_pictures.h"

#include "content/art/painter.h"
#include "content/screens/theme.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/resources.h"
#include "engine/ui/tween_components.h"

namespace content {
namespace {

using engine::kWhite;
using engine::rgb;
using engine::Vec2;
using engine::Vec3;
using theme::kNight;

constexpr std::string_view kChevronsPicture = "Hud/Chevrons";

// Each is painted on a square that runs from -50 to 50.

void paintRing(Painter& painter) {
    // The stroke covers radii 42.5 to 49.5, just inside the square's edge at 50.
    painter.circle({}, 46).stroke(kWhite, 7);
}

void paintStickPad(Painter& painter) {
    painter.circle({}, 48).fillRadial({}, 48, kNight.withAlpha(0.18f), kNight.withAlpha(0.55f));
    // Outlines the same circle, because filling keeps the shape.
    painter.stroke(kWhite.withAlpha(0.7f), 1.6f);
    painter.circle({}, 30).stroke(kWhite.withAlpha(0.18f), 1);
    for (int side = 0; side < 4; ++side)
        painter.rotate(90).path("M-5 -37 0 -42 5 -37").stroke(kWhite.withAlpha(0.85f), 2.2f);
}

void paintStickKnob(Painter& painter) {
    painter.circle({0, 4}, 45).fill(kNight.withAlpha(0.4f));
    painter.circle({}, 44).fill({0, -44}, kWhite, {0, 44}, rgb(0x9fbbe6));
    // This gradient runs the opposite way to the rim's, which makes the middle look hollowed.
    painter.circle({}, 31).fill({0, -31}, rgb(0xbcd0f0), {0, 31}, kWhite);
}

void paintDial(Painter& painter) {
    painter.circle({}, 44).fill(kWhite).stroke(theme::kSky, 9);
    for (int side = 0; side < 4; ++side) painter.rotate(90).path("M0 -34 0 -29").stroke(kNight, 5);
}

void paintNeedle(Painter& painter) {
    // The needle starts at the picture's centre, so turning the picture about its centre swings it
    // like a clock hand.
    painter.path("M0 0 0 -28").stroke(theme::kRed, 9);
    painter.circle({}, 8).fill(kNight);
}

void paintPointer(Painter& painter) {
    // Stroking first lets the fill cover the inner half of the outline, which leaves 5 units of it
    // outside the shape.
    painter.path("M-17 -42 17 -42 17 -4 38 -4 0 42 -38 -4 -17 -4Z").stroke(kNight, 10);
    painter.fill({0, -42}, rgb(0xffeb7a), {0, 42}, rgb(0xffa514));
}

void paintChevrons(Painter& painter) {
    // Works from the bottom up: the shifts of -29 add together, so the tips lie at y = 10, -19 and
    // -48, and the foremost chevron is the most opaque.
    painter.translate({0, 48});
    for (const float alpha : {0.45f, 0.75f, 1.0f}) {
        painter.path("M0 -38 46 -16 46 0 0 -22 -46 0 -46 -16Z").fill(theme::kGold.withAlpha(alpha));
        painter.stroke(kWhite.withAlpha(alpha), 1.5f).translate({0, -29});
    }
}

void defineSquare(std::string_view path, int pixels, void (*paint)(Painter&)) {
    definePicture(path, pixels, pixels, [=](Painter& painter) {
        paint(painter.scale(Vec2(pixels / 100.0f)).translate({50, 50}));
    });
}

}  // namespace

engine::Object& addChevrons(engine::Object& parent, Vec3 position, float length) {
    const auto sheet = std::make_shared<engine::Mesh>([length] {
        engine::Geometry geometry{.parts = {{0, 1, 2, 2, 1, 3}}};
        for (const Vec2& uv : {Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}}) {
            // Lays the picture's top edge, where v is 0, at the front. A length of 6 gives a sheet
            // 4.2 wide that runs from z = 3 back to z = -3.
            geometry.vertices.push_back({.position = Vec3{(uv.x - 0.5f) * 0.7f, 0, 0.5f - uv.y} * length, .uv = uv});
        }
        return geometry;
    });
    const auto paint = engine::makeMaterial({.texture = engine::Resources<engine::Texture>::load(kChevronsPicture),
                                             .blend = engine::Blend::Transparent,
                                             .lit = false});
    engine::Object& arrow = parent.addChild("Arrow", position);
    // The tween moves this child and not the returned parent, so a caller can place and turn the
    // arrow without the animation overwriting it. The height of 0.05 keeps the sheet from
    // flickering against the ground.
    engine::Object& chevrons = arrow.addChild("Chevrons");
    chevrons.add<engine::MeshRenderer>(sheet, paint);
    chevrons.add<engine::TweenPosition>(
        Vec3{0, 0.05f, 0}, Vec3{0, 0.05f, length / 6},
        engine::TweenOptions{.seconds = 0.45f, .ease = engine::Ease::InOutSine, .loop = engine::Loop::PingPong});
    return arrow;
}

void defineHudPictures() {
    defineSquare(kRingPicture, 256, paintRing);
    defineSquare(kStickPadPicture, 384, paintStickPad);
    defineSquare(kStickKnobPicture, 192, paintStickKnob);
    defineSquare(kDialPicture, 96, paintDial);
    defineSquare(kNeedlePicture, 96, paintNeedle);
    defineSquare(kPointerPicture, 128, paintPointer);
    defineSquare(kChevronsPicture, 256, paintChevrons);
}

}  // namespace content
