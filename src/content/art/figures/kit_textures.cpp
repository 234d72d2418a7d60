/*
 * Paints the kit textures and the flat shirt pictures, and registers them under their sprite
 * paths. `defineKits` is the entry point; `defineKit` wraps `paintKit`, which fills each garment's
 * patch from the layout that the meshes also read. `paintPatch` gives each garment a square of 100
 * to draw on, whatever the patch measures in pixels. Pattern and badge are drawn by the same
 * functions on the texture and in the picture, so a change to either shows in both.
 */
#include <string>

#include "content/art/figures/kit_layout.h"
#include "content/art/painter.h"
#include "state/kits.h"
#include "state/sprite_paths.h"

namespace content {
namespace {

using engine::Colour;
using engine::kWhite;
using engine::Rect;
using engine::rgb;
using engine::Vec2;
using kits::Kit;
using kits::Pattern;
namespace layout = kit_layout;

constexpr Colour kInk = rgb(0x161a2b);
/// Painted around each patch, so that smaller mipmaps do not mix neighbours.
constexpr float kBleedPixels = 8;

/// In the order of `kits::kNations`.
constexpr Kit kNationalKits[] = {
    {rgb(0xffffff), rgb(0x6cbcf2), rgb(0x1b1d26), rgb(0xffffff), Pattern::Stripes},
    {rgb(0xffffff), rgb(0xd8283c), rgb(0x1b2f73), rgb(0x1b2f73), Pattern::Hoops},
    {rgb(0xffffff), rgb(0xd8283c), rgb(0x16245a), rgb(0xffffff), Pattern::Sleeves},
    {rgb(0x1d3a9e), rgb(0xffffff), rgb(0xffffff), rgb(0xe02a36), Pattern::Pinstripes},
    {rgb(0xffffff), rgb(0x1b1d26), rgb(0x1b1d26), rgb(0xffffff), Pattern::Chevron},
    {rgb(0x1673e0), rgb(0xffffff), rgb(0xffffff), rgb(0x1673e0), Pattern::Plain},
    {rgb(0xd81f2a), rgb(0xffc91f), rgb(0x1b2f73), rgb(0x1b2f73), Pattern::Sash},
    {rgb(0xffdc1f), rgb(0x14a04a), rgb(0x1c4fd0), rgb(0xffffff), Pattern::Plain},
};
constexpr Kit kOwnKeeperKit{rgb(0xc6ff2e), kInk, kInk, rgb(0xc6ff2e), Pattern::Chevron};
constexpr Kit kOpponentKeeperKit{rgb(0x19e6c8), kInk, kInk, rgb(0x19e6c8), Pattern::Band};
constexpr Kit kRefereeKit{engine::kWhite, kInk, kInk, kInk, Pattern::Stripes};
constexpr Kit kDancerKit{rgb(0xff2f86), rgb(0xffd23e), kWhite, kWhite, Pattern::Chevron};

// Weighs the channels by how bright they look. Pure green comes to 0.59, just under the limit, and
// gets white; white comes to 1 and gets ink.
Colour legibleOn(Colour ground) {
    return 0.3f * ground.r + 0.59f * ground.g + 0.11f * ground.b > 0.6f ? kInk : kWhite;
}

Colour sleeveColour(const Kit& kit) {
    return kit.pattern == Pattern::Sleeves ? kit.trim : kit.shirt;
}

// The reverse of `sleeveColour`, so that the cuff is drawn in whichever of the two colours the
// sleeve does not have.
Colour cuffColour(const Kit& kit) {
    return kit.pattern == Pattern::Sleeves ? kit.shirt : kit.trim;
}

/// One side of a shirt, on a square of 100.
void paintPattern(Painter& painter, const Kit& kit, bool front) {
    switch (kit.pattern) {
        case Pattern::Stripes:
            // The bars start at 15, 43 and 71 and the last ends at 85, which leaves 15 free on
            // both sides. They overshoot top and bottom to fill the bleed as well.
            for (float x : {16, 44, 72}) painter.rect({x - 1, -9}, {14, 118}).fill(kit.trim);
            break;
        case Pattern::Pinstripes:
            for (float x = 8; x < 100; x += 14) painter.rect({x - 0.7f, -9}, {1.4f, 118}).fill(kit.trim);
            break;
        case Pattern::Hoops:
            for (float y : {36, 59, 82}) painter.rect({-1, y}, {102, 11}).fill(kit.trim);
            break;
        case Pattern::Checks:
            // Counting every second cell gives a chequerboard only because a row has an odd number
            // of cells: 0, 2 and 4 fall in the first row, 6 and 8 in the second, one column over.
            for (int cell = 0; cell < 25; cell += 2)
                painter.rect(Vec2(cell % 5, cell / 5) * 20.0f, {20, 20}).fill(kit.trim);
            break;
        // Front and back lie side by side on the texture, so the right half of the front and the
        // left half of the back join into one coloured side of the body.
        case Pattern::Halves: painter.rect({front ? 50 : 0, -9}, {50, 118}).fill(kit.trim); break;
        case Pattern::Band: painter.path("R-1 38 102 15 0 R-1 56 102 3 0").fill(kit.trim); break;
        case Pattern::Sash:
            if (front) painter.path("M8 4 30 4 100 88 100 100 86 100Z").fill(kit.trim);
            break;
        case Pattern::Chevron:
            if (front) painter.path("M0 24 50 46 100 24 100 37 50 59 0 37Z").fill(kit.trim);
            break;
        // Nothing to draw on the body; `Sleeves` shows through `sleeveColour` and `cuffColour`.
        case Pattern::Plain:
        case Pattern::Sleeves: break;
    }
}

void paintBadge(Painter& painter) {
    painter.path("M62 20 73 20 73 26 Q73 31 67.5 33.5 Q62 31 62 26Z").fill(rgb(0xffd23e)).stroke(kInk, 0.9f);
    painter.star({67.5f, 26}, 3.6f).fill(kInk);
}

/// Runs `painting` on a square of 100 that is stretched over the patch.
void paintPatch(Painter& painter, Rect patch, Colour ground, const std::function<void()>& painting) {
    painter.scoped([&] {
        // Ground and clip are set in pixels, before the move to the square of 100, so a painting
        // may overshoot its square and is cut off at the bleed. Patches side by side, such as
        // sleeve and shorts, are 16 pixels apart, which leaves room for 8 from each.
        painter.rect(patch.origin - kBleedPixels, patch.size + 2 * kBleedPixels).fill(ground).clip();
        painter.translate(patch.origin).scale(patch.size / 100.0f);
        painting();
    });
}

void paintShirt(Painter& painter, const Kit& kit) {
    paintPatch(painter, layout::kShirt, kit.shirt, [&] {
        // Halved in width, the square becomes the front, and moving on by 100 reaches the back.
        // The badge comes before that move, so only the front has it.
        painter.scale({0.5f, 1});
        paintPattern(painter, kit, true);
        paintBadge(painter);
        painter.translate({100, 0});
        paintPattern(painter, kit, false);
        // The origin is still at the back here, so -100 to 100 covers the hem of both sides.
        painter.rect({-100, 96.5f}, {200, 12}).fill(kit.trim);
        painter.rect({-100, 55}, {200, 60}).fill({0, 55}, kInk.withAlpha(0), {0, 100}, kInk.withAlpha(0.12f));
    });
}

void paintKit(Painter& painter, const Kit& kit) {
    painter.clear(kWhite);
    paintShirt(painter, kit);
    paintPatch(painter, layout::kSleeve, sleeveColour(kit), [&] {
        painter.rect({-9, 86}, {118, 30}).fill(cuffColour(kit));
    });
    paintPatch(painter, layout::kShorts, kit.shorts, [&] {
        // The two edges of the patch meet on the body, so 3 units at either edge make one stripe
        // of 6. The last bar is the hem. When shorts and shirt have the same colour, the trim
        // stands in, as the stripe would otherwise vanish.
        painter.path("R-4 -9 7 103 0 R97 -9 7 103 0 R-9 94 118 20 0")
            .fill(kit.shorts == kit.shirt ? kit.trim : kit.shirt);
    });
    paintPatch(painter, layout::kSock, kit.socks, [&] {
        painter.path("R-9 7 118 7 0 R-9 19 118 4 0").fill(kit.socks == kit.trim ? kit.shirt : kit.trim);
    });
    for (int number = 1; number <= layout::kHighestNumber; ++number) {
        paintPatch(painter, layout::numberPanel(number), kit.shirt, [&] {
            // The panel is 64 by 76 pixels, so the square is squeezed sideways; 1.2 * 0.64 is
            // about 0.77 and brings the digits back to nearly even proportions. Dividing the
            // centre by 1.2 keeps it at 50.
            painter.scale({1.2f, 1}).text(std::to_string(number), {50 / 1.2f, 50}, 112, 76).fill(legibleOn(kit.shirt));
        });
    }
    paintPatch(painter, layout::kBoot, kWhite, [&] {
        painter.rect({5, -9}, {40, 118}).fill(kInk);
        painter.path("M68 33 82 33 M68 39 82 39 M68 45 82 45 M68 51 82 51").stroke(kInk, 2.8f);
        painter.path("M49 36 61 70 52 76Z M101 36 89 70 98 76Z").fill(kInk);
    });
    // The trim patch has no size, so a block of 32 by 80 pixels is painted around its point to
    // keep smaller mipmaps pure. The plain patch needs no such step, since the texture was cleared
    // to white.
    painter.rect(layout::kTrim.origin - Vec2(16, 40), {32, 80}).fill(kit.trim);
}

/// The kit laid out flat, for menus.
void paintShirtPicture(Painter& painter, const Kit& kit) {
    constexpr std::string_view kBody = "M38 10 Q50 19 62 10 L74 15 73 90 Q50 96 27 90 L26 15Z";
    constexpr std::string_view kOutline =
        "M38 10 Q50 14 62 10 L76 15 Q82 18 95 39 L80 49 73.5 40 73 90 Q50 96 27 90 L26.5 40 20 49 5 39 Q18 18 24 15Z";
    // The outlines are drawn on a square of 100, and 100 * 1.92 fills the picture's 192 pixels.
    painter.scale(Vec2(1.92f));
    // The fill covers the inner half of the white line, so 2.5 units remain as a border.
    painter.path(kOutline).stroke(kWhite, 5).fill(sleeveColour(kit));
    painter.scoped([&] {
        painter.path(kOutline).clip();
        painter.path("M4 36 23 48 M96 36 77 48").stroke(cuffColour(kit), 7);
        painter.scoped([&] {
            painter.path(kBody).fill(kit.shirt).clip();
            // Maps the pattern's square onto the body, from x 26 to 74 and y 12 to 92. The clip
            // above cuts off what overshoots.
            painter.translate({26, 12}).scale({0.48f, 0.8f});
            paintPattern(painter, kit, true);
        });
        painter.scoped([&] { paintBadge(painter.translate({12, 11}).scale(Vec2(0.75f))); });
        painter.path("M38 9 Q50 13 62 9 L50 24Z").fill(kit.shirt.shaded(0.5f)).stroke(kit.trim, 3.5f);
        painter.rect({0, 0}, {100, 100}).fill({30, 20}, kWhite.withAlpha(0.1f), {75, 100}, kInk.withAlpha(0.22f));
    });
    // Drawn after the clipped scope has ended, so the line keeps its full width.
    painter.path(kOutline).stroke(kInk.withAlpha(0.6f), 1.2f);
}

void defineKit(std::string_view path, const Kit& kit) {
    // The kit is copied into the painting, which matters for the undyed kit, a temporary that is
    // gone after the call.
    definePicture(path, layout::kPixels, layout::kPixels, [kit](Painter& painter) { paintKit(painter, kit); });
}

}  // namespace

void defineKits() {
    for (int number = 1; number <= kits::kCount; ++number) {
        defineKit(sprites::kit(number), kits::byNumber(number));
        definePicture(sprites::shirt(number), 192, 192,
                      [number](Painter& painter) { paintShirtPicture(painter, kits::byNumber(number)); });
    }
    for (std::size_t i = 0; i < std::size(kits::kNations); ++i) {
        // Nations and kits are matched by index alone, so a new nation needs a row at the same
        // place in `kNationalKits`.
        defineKit(sprites::nationalKit(kits::kNations[i]), kNationalKits[i]);
    }
    defineKit(sprites::kOwnKeeperKit, kOwnKeeperKit);
    defineKit(sprites::kOpponentKeeperKit, kOpponentKeeperKit);
    defineKit(sprites::kUndyedKit, {engine::kWhite, rgb(0x30343f), rgb(0x30343f), engine::kWhite});
    defineKit(sprites::kRefereeKit, kRefereeKit);
    defineKit(sprites::kDancerKit, kDancerKit);
}

}  // namespace content
