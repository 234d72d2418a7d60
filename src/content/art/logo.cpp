/*
 * Paints the game's emblem, its logo and a backdrop of light beams, and combines the last two into
 * a picture for sharing. The emblem is built around `paintFootball`, which other art can use too.
 * `paintLogo` and `paintBackdrop` leave the painter moved, so a caller that paints more afterwards
 * has to scope them. The logo, emblem and backdrop become textures, while the share picture is
 * kept as the bytes of a PNG.
 */
#include "content/art/logo.h"

#include "content/art/painter.h"
#include "engine/scene/resources.h"
#include "services/service_names.h"

namespace content {
namespace {

using engine::kWhite;
using engine::rgb;
using engine::Vec2;

constexpr engine::Colour kInk = rgb(0x0a1a3c);

void paintPentagon(Painter& painter, Vec2 centre, float radius) {
    // An inner share of 0.81 is close to cos 36°, which puts the star's inner corners on the
    // straight lines between its outer ones and so makes a pentagon.
    painter.star(centre, radius, 5, 0.81f).fill(kInk).stroke(kInk, 4);
}

/// A football with a burning fuse; the ball has radius 100 about the origin.
void paintEmblem(Painter& painter) {
    painter.path("M70 -85 Q85 -135 125 -128").stroke(kInk, 24).stroke(rgb(0xe8c58a), 11);
    // The cap goes under the ball, whose outline reaches radius 109, so just the part beyond that
    // shows.
    painter.scoped([&] { painter.rotate(40).rect({-24, -124}, {48, 40}, 8).stroke(kInk, 16).fill(rgb(0x8fa3c4)); });
    painter.star({132, -130}, 44, 8, 0.5f).stroke(kInk, 10).fill(rgb(0xff6a2b));
    painter.star({132, -130}, 26, 8, 0.55f).fill(rgb(0xffe45c));

    paintFootball(painter);
}

void paintLogo(Painter& painter) {
    painter.scoped([&] { paintEmblem(painter.translate({512, 152}).scale(Vec2{0.82f})); });
    painter.translate({512, 280}).rotate(-3);
    painter.path("M-440 62 450 62 430 96 -460 96Z")
        .stroke(kInk, 18)
        .fill({-440, 0}, rgb(0x8fe63f), {450, 0}, rgb(0x24a83a));
    // The first copy sits 10 units lower and shows beneath the second as a thick lower edge.
    painter.text("BRENDAVOR", {0, 2}, 184, 900).stroke(kInk, 30);
    painter.text("BRENDAVOR", {0, -8}, 184, 900).stroke(kInk, 28).fill({0, -70}, kWhite, {0, 60}, rgb(0xffc928));
}

void paintBackdrop(Painter& painter) {
    const Vec2 centre{640, 330};
    painter.rect({0, 0}, {1280, 720}).fillRadial(centre, 820, rgb(0x2569d0), rgb(0x081737));
    painter.translate(centre);
    // Eighteen turns of 20 degrees fill the circle. The beams fade out at 800, beyond the farthest
    // corner, which is about 750 from the centre.
    for (int beam = 0; beam < 18; ++beam) {
        painter.rotate(20)
            .path("M0 0 900 -75 900 75Z")
            .fillRadial({0, 0}, 800, kWhite.withAlpha(0.09f), kWhite.withAlpha(0));
    }
}

void paintSharePicture(Painter& painter) {
    painter.scoped([&] { paintBackdrop(painter); });
    // Centred across, since (1280 - 1024) / 2 = 128, and 20 above the middle.
    paintLogo(painter.translate({128, 140}));
}

}  // namespace

void paintFootball(Painter& painter) {
    painter.circle({0, 0}, 100).stroke(kInk, 18).fillRadial({-35, -40}, 170, kWhite, rgb(0xb4c8e8));
    painter.scoped([&] {
        painter.circle({0, 0}, 100).clip().rotate(-14);
        paintPentagon(painter, {0, 0}, 35);
        for (int patch = 0; patch < 5; ++patch) {
            // The first seam ends at y = -66, where the flipped outer patch has its corner: -98 +
            // 32. The second leads on to the next patch.
            painter.path("M0 -35 0 -66 M30 -88 74 -56").stroke(kInk, 5);
            painter.scoped([&] { paintPentagon(painter.translate({0, -98}).scale({1.1f, -1}), {0, 0}, 32); });
            painter.rotate(72);
        }
    });
}

void defineLogo() {
    engine::Resources<std::string>::define(sprites::kSharePicture, [] {
        return std::make_shared<std::string>(engine::encodePng(paintBitmap(1280, 720, paintSharePicture)));
    });
    definePicture(kLogoPicture, 1024, 400, paintLogo);
    definePicture(kEmblemPicture, 256, 256, [](Painter& painter) {
        // At this scale the spark's outline ends at 100 + 181 * 0.84 = 252, just inside the 256
        // pixels.
        paintEmblem(painter.translate({100, 156}).scale(Vec2{0.84f}));
    });
    definePicture(kBackdropPicture, 1280, 720, paintBackdrop, {.mipmapped = false});
}

}  // namespace content
