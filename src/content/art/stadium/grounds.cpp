/*
 * Paints the grass, the horizon pictures and the rubber ground in code and defines them under
 * their sprite paths. One row of a constant table describes each variant: paintGrass turns a
 * lawn's two colours and mowing passes into pixels, while paintHorizon and paintGround draw from a
 * setting. A horizon is laid from back to front, as sky, stars, clouds and then the land painter
 * named in its row. The random generators have fixed seeds, so a picture comes out the same each
 * time it is painted.
 */
#include "content/art/painter.h"
#include "engine/random.h"
#include "engine/scene/resources.h"
#include "state/game_constants.h"
#include "state/sprite_paths.h"

namespace content {
namespace {

using engine::Colour;
using engine::kPi;
using engine::Random;
using engine::rgb;
using engine::Vec2;

// Grass

struct Lawn {
    // The two ends of the mix in paintGrass: where both passes are light the grass is `light`,
    // where both are dark it is `dark`, and where they disagree it is half way.
    Colour dark, light;
    /// How many mown bands the tile has across and down, for each of the mower's two passes.
    Vec2 firstPass, secondPass;
};

// A pass of {0, 2} gives two light and two dark bands down the tile, each 256 pixels deep. Two
// equal passes make plain stripes at full contrast, while {0, 2} with {2, 0} makes checks with a
// middle tone. The numbers must be whole, or the bands would not meet at the tile's edges.
constexpr Lawn kLawns[GameConstants::kGrassCount] = {
    {rgb(0x3f9e35), rgb(0x58b843), {0, 2}, {0, 2}}, {rgb(0x2f9138), rgb(0x5cbc48), {0, 2}, {2, 0}},
    {rgb(0x55a52c), rgb(0x79c43c), {2, 2}, {2, 2}}, {rgb(0x1f8541), rgb(0x45b256), {2, 2}, {2, -2}},
    {rgb(0x27903f), rgb(0x3fab4c), {4, 0}, {4, 0}}, {rgb(0x689e2e), rgb(0x96c247), {0, 4}, {4, 0}},
};

// Must stay a power of two, because paintGrass wraps with a bit mask, and a multiple of
// kGrainSize, so that the grain fits a whole number of times.
constexpr int kGrassSize = 1024;
constexpr int kGrainSize = 256;

/// Blades and tufts, as factors of brightness around 1. It tiles.
std::vector<float> grassGrain() {
    std::vector<float> grain(kGrainSize * kGrainSize, 1);
    Random random(3);
    for (int blade = 0; blade < 26000; ++blade) {
        // One mark in 40 is a tuft: a larger square with a third of a blade's strength, since it
        // covers many more cells.
        const bool tuft = blade % 40 == 0;
        const int x = random.integer(0, kGrainSize - 1), y = random.integer(0, kGrainSize - 1);
        const int width = tuft ? random.integer(4, 9) : 1, length = tuft ? width : random.integer(1, 3);
        const float change = random.real(-1, 1) * (tuft ? 0.025f : 0.075f);
        for (int cell = 0; cell < width * length; ++cell) {
            // Cells are counted row by row, so cell 5 of a tuft 4 wide is row 1, column 1. Both
            // coordinates wrap, so a mark that crosses an edge goes on at the opposite one.
            grain[(y + cell / width) % kGrainSize * kGrainSize + (x + cell % width) % kGrainSize] += change;
        }
    }
    return grain;
}

engine::Bitmap paintGrass(const Lawn& lawn) {
    // Worked out once and shared by the lawns, which differ only in colours and passes.
    static const std::vector<float> grain = grassGrain();
    std::array<float, kGrassSize> band;
    // One light and one dark band. The smoothstep turns the sine into flat bands with an edge
    // about 13 pixels wide, which a pass of 2 halves.
    for (int at = 0; at < kGrassSize; ++at)
        band[at] = glm::smoothstep(-0.04f, 0.04f, std::sin(2 * kPi * at / kGrassSize));
    const glm::ivec2 first = lawn.firstPass, second = lawn.secondPass;

    // Filling with 255 makes the picture opaque, as the loop writes only the three colour
    // channels.
    engine::Bitmap bitmap{kGrassSize, kGrassSize, std::vector<std::uint8_t>(kGrassSize * kGrassSize * 4, 255)};
    std::uint8_t* pixel = bitmap.pixels.data();
    for (int y = 0; y < kGrassSize; ++y) {
        for (int x = 0; x < kGrassSize; ++x, pixel += 4) {
            // The mask is a remainder that also holds for negative sums: with the pass {2, -2}, x
            // = 0 and y = 1 give -2, which becomes 1022.
            const auto mown = [&](glm::ivec2 pass) { return band[(x * pass.x + y * pass.y) & (kGrassSize - 1)]; };
            // The factor of 255 takes the colour to the range of a byte. The cap of 1.25 keeps
            // overlapping bright blades from pushing a channel past that range.
            const Colour colour =
                mix(lawn.dark, lawn.light, (mown(first) + mown(second)) / 2)
                    .shaded(std::min(grain[y % kGrainSize * kGrainSize + x % kGrainSize], 1.25f) * 255);
            pixel[0] = colour.r, pixel[1] = colour.g, pixel[2] = colour.b;
        }
    }
    return bitmap;
}

// Horizons. Each picture goes half way round, so its two ends meet.

constexpr Vec2 kHorizonSize{2048, 512};

struct Setting {
    Colour zenith, haze, cloud, land, ground;
    void (*paintLand)(Painter&, const Setting&);
    bool starry = false;
};

// The waves run a whole number of times over the width, so the ridge has the same height at both
// ends. Subtracting the absolute sines leaves sharp peaks where they touch zero, and `seed` shifts
// the waves so that ridges differ.
void paintRidge(Painter& painter, float height, float roughness, int seed, Colour top, Colour foot) {
    // Starts with the two bottom corners, right then left, so that the points added from left to
    // right close the shape.
    std::vector<Vec2> outline{kHorizonSize, {0, kHorizonSize.y}};
    for (float x = 0; x <= kHorizonSize.x; x += 8) {
        const float angle = 2 * kPi * x / kHorizonSize.x;
        const float swell = std::sin(3 * angle + seed) * 0.16f + std::sin(7 * angle + 2 * seed) * 0.1f;
        const float crags = std::abs(std::sin(5 * angle + seed)) + 0.3f * std::abs(std::sin(17 * angle + seed));
        outline.push_back({x, kHorizonSize.y - height * (1 + swell - roughness * crags)});
    }
    painter.polygon(outline).fill({0, kHorizonSize.y - height}, top, {0, kHorizonSize.y - height * 0.55f}, foot);
}

void paintTowers(Painter& painter, Random& random, float tallest, Colour walls, Colour windows) {
    // The widest tower is 6 * 7 + 4 = 46, so stopping there keeps towers from being cut at the
    // right edge.
    for (float x = 0; x < kHorizonSize.x - 46;) {
        // The width suits windows 3 wide at steps of 7: a tower of 25 has them at 4, 11 and 18,
        // with a margin of 4 on both sides.
        const Vec2 size{random.integer(3, 6) * 7 + 4, random.real(0.5f, 1) * tallest};
        const Vec2 top{x, kHorizonSize.y - size.y};
        painter.rect(top, size).fill(walls.shaded(random.real(0.88f, 1.08f)));
        if (random.real() < 0.3f)
            painter.polygon({top + Vec2{6, 1}, top + Vec2{size.x / 2, -24}, top + Vec2{size.x - 6, 1}}).fill(walls);
        for (float down = 6; down < size.y - 40; down += 9) {
            for (float across = 4; across < size.x - 5; across += 7) {
                // Rounded because the tower's height is a fraction, which would blur such small
                // windows. They are gathered here and filled together after the loops.
                if (random.real() < 0.55f) painter.rect(glm::round(top + Vec2{across, down}), {3, 4});
            }
        }
        painter.fill(windows);
        x += size.x + random.integer(0, 16);
    }
}

void paintCity(Painter& painter, const Setting& setting) {
    Random random(5);
    const Colour windows = setting.starry ? rgb(0xffe08a) : mix(setting.haze, engine::kWhite, 0.4f).withAlpha(0.7f);
    // The far row goes first, taller and hazier, so that it shows above the near one. Both draw
    // from the same generator, so their towers differ.
    paintTowers(painter, random, 175, mix(setting.land, setting.haze, 0.55f), windows.withAlpha(0.3f));
    paintTowers(painter, random, 140, setting.land, windows);
}

void paintMountains(Painter& painter, const Setting& setting) {
    paintRidge(painter, 220, 0.3f, 1, engine::kWhite, rgb(0x6f8fc8));
    paintRidge(painter, 135, 0.2f, 4, mix(setting.land, setting.haze, 0.4f), setting.land);
}

// The origin is the crown, with the trunk hanging 170 below it. paintTropics puts the crown at
// most 165 above the bottom edge, so the trunk always reaches it.
void paintPalm(Painter& painter, Colour leaves) {
    painter.path("M0 0 Q14 60 4 170").stroke(rgb(0x6b4a2c), 6);
    for (const float degrees : {-200.0f, -165.0f, -125.0f, -75.0f, -35.0f, 0.0f}) {
        painter.scoped(
            [&] { painter.rotate(degrees).path("M0 0 Q22 -12 44 10 Q22 2 0 0 Z").fill(leaves).stroke(leaves, 3); });
    }
}

void paintTropics(Painter& painter, const Setting& setting) {
    paintRidge(painter, 150, 0.1f, 2, mix(setting.land, setting.haze, 0.6f), mix(setting.land, setting.haze, 0.35f));
    Random random(9);
    // A leaf reaches about 47 from the crown, so the margin of 50 keeps palms clear of the seam.
    for (float x = 50; x < kHorizonSize.x - 50; x += random.real(50, 150)) {
        painter.scoped([&] {
            paintPalm(painter.translate({x, kHorizonSize.y - random.real(110, 165)}), setting.land);
        });
    }
}

constexpr Setting kSettings[sprites::kBackgroundSets] = {
    {rgb(0x1668e0), rgb(0xbfe6ff), rgb(0xffffff, 0.92f), rgb(0x6c93c8), rgb(0x2458b0), paintCity},
    {rgb(0x3a3a9e), rgb(0xffb45e), rgb(0xffc9b0, 0.8f), rgb(0x5a3f86), rgb(0xb8553a), paintCity},
    {rgb(0x060d33), rgb(0x3556b0), rgb(0x6f84cf, 0.3f), rgb(0x141f52), rgb(0x27357e), paintCity, true},
    {rgb(0x2a7de0), rgb(0xdff1ff), rgb(0xffffff, 0.85f), rgb(0x2f7a5c), rgb(0x1f7048), paintMountains},
    {rgb(0x089be0), rgb(0xd2fbf0), rgb(0xffffff, 0.92f), rgb(0x1d8a48), rgb(0x14899a), paintTropics},
};

void paintClouds(Painter& painter, const Setting& setting) {
    Random random(11);
    // A cloud reaches a little over 90 to either side before scaling, so these margins keep it off
    // the seam.
    for (float x = 110; x < kHorizonSize.x - 100; x += random.real(90, 190)) {
        const Vec2 foot{x, random.real(200, 350)};
        const float size = random.real(0.55f, 1.05f);
        painter.scoped([&] {
            // Mirrors some clouds by the fraction of x / 7, without another random draw: x = 110
            // gives 0.71 and so a mirrored one.
            painter.translate(foot).scale({x / 7 - std::floor(x / 7) < 0.5f ? size : -size, size * 0.8f});
            painter.path(
                "M-80 0 C-98 -2 -92 -26 -66 -22 C-64 -46 -34 -48 -26 -36 C-18 -72 36 -68 38 -34 "
                "C52 -44 72 -34 70 -20 C96 -22 98 0 80 0 Z");
            painter.fill({0, -45}, setting.cloud, {0, 4},
                         mix(setting.cloud, setting.haze.withAlpha(setting.cloud.a * 0.6f), 0.8f));
        });
    }
}

void paintHorizon(Painter& painter, const Setting& setting) {
    painter.rect({}, kHorizonSize).fill({0, 130}, setting.zenith, {0, kHorizonSize.y - 70}, setting.haze);
    Random random(2);
    // Without `starry` the loop ends before its first star. Clouds and land come later and so
    // cover the stars.
    for (int star = 0; setting.starry && star < 320; ++star) {
        const Vec2 place{random.real(0, kHorizonSize.x), random.real(20, 360)};
        painter.circle(place, 0.8f).fill(engine::kWhite.withAlpha(random.real(0.3f, 1)));
    }
    paintClouds(painter, setting);
    setting.paintLand(painter, setting);
}

/// Rubber tiles.
void paintGround(Painter& painter, const Setting& setting) {
    // This colour stays visible as the joints: tiles of 62 inset by 1 leave gaps of 2, also across
    // the picture's edges when it repeats.
    painter.clear(setting.ground.shaded(0.88f));
    for (int tile = 0; tile < 4; ++tile) {
        // Tiles 0 and 3, which lie on a diagonal, are the lighter ones.
        painter.rect(Vec2(tile % 2, tile / 2) * 64.0f + 1.0f, {62, 62}, 2)
            .fill(setting.ground.shaded(tile % 3 ? 1 : 1.05f));
    }
}

}  // namespace

void defineGrounds() {
    for (int number = 1; number <= GameConstants::kGrassCount; ++number) {
        // Numbers start at 1 and the table at 0. Capturing a reference is sound because the table
        // lasts as long as the program, however late the painting runs.
        engine::Resources<engine::Texture>::define(sprites::grass(number), [&lawn = kLawns[number - 1]] {
            return std::make_shared<engine::Texture>([&lawn] { return paintGrass(lawn); },
                                                     engine::Sampling{.repeats = true});
        });
    }
    for (int set = 1; set <= sprites::kBackgroundSets; ++set) {
        const Setting& setting = kSettings[set - 1];
        // The picture has to repeat sideways because modelSky lays it round the sky twice.
        definePicture(sprites::background(set), kHorizonSize.x, kHorizonSize.y,
                      [&setting](Painter& painter) { paintHorizon(painter, setting); },
                      {.repeats = true, .mipmapped = false});
        definePicture(sprites::ground(set), 128, 128, [&setting](Painter& painter) { paintGround(painter, setting); },
                      {.repeats = true});
    }
}

}  // namespace content
