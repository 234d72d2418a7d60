/*
 * Paints a sheet of 16 by 4 supporters and models each spectator as a single leaning card that
 * shows one cell of it. The row decides the club colours and the column the pose, through
 * `kPoses`. `modelSupporter` looks up the pose by the same rule as `paintCrowd`, so that the cards
 * of excited figures bob more than the rest. The two must be changed together.
 */
#include "content/art/stadium/crowd.h"

#include "content/art/painter.h"

namespace content {
namespace {

using engine::Random;
using engine::rgb;

/// Each row of the sheet is dressed in one club's colours.
constexpr int kColumns = 16, kRows = 4;
constexpr Vec2 kCell{64, 128};
// Half as wide as it is high, like a cell of 64 by 128, so the figures are not distorted.
constexpr Vec2 kCardSize{0.74f, 1.48f};

constexpr Colour kShirts[kRows][3] = {{rgb(0xe8362f), rgb(0xff6a4d), rgb(0xf6f2ea)},
                                      {rgb(0x2272e8), rgb(0x58b8ff), rgb(0xf6f2ea)},
                                      {rgb(0xffcf2b), rgb(0xff9a1f), rgb(0x23a552)},
                                      {rgb(0xf6f2ea), rgb(0x9a5cf0), rgb(0x25c2b4)}};
constexpr Colour kSkins[] = {rgb(0xf7cfa8), rgb(0xe8b184), rgb(0xc98c5c), rgb(0x9a6240), rgb(0x6e432a)};
constexpr Colour kHair[] = {rgb(0x1f1714), rgb(0x1f1714), rgb(0x54331c), rgb(0xd9a741), rgb(0x9c4420), rgb(0xb9b9c0)};
constexpr Colour kInk = rgb(0x2a1a1c);

// The order matters: from `Fist` on a supporter shouts and bobs strongly, and from `Cheering` on
// both arms are up.
enum class Pose { Seated, Clapping, Fist, Cheering, Scarf };
// Eight poses over sixteen columns, so columns 3 and 11 both raise a fist, on differently drawn
// people.
constexpr Pose kPoses[] = {Pose::Seated, Pose::Cheering, Pose::Clapping, Pose::Fist,
                           Pose::Seated, Pose::Scarf,    Pose::Clapping, Pose::Cheering};

Colour anyOf(Random& random, std::span<const Colour> colours) {
    // A little haze keeps the crowd behind the players.
    constexpr Colour kHaze = rgb(0x5670b4);
    return mix(colours[random.integer(0, static_cast<int>(colours.size()) - 1)], kHaze, 0.17f);
}

void paintArms(Painter& painter, Pose pose, Colour shirt, Colour skin) {
    // Both arms are drawn as the right one, and the scale by -1 mirrors the left. `Fist` raises
    // only the unmirrored arm.
    for (const float side : {-1.0f, 1.0f}) {
        const bool raised = pose >= Pose::Cheering || (pose == Pose::Fist && side > 0);
        painter.scoped([&] {
            painter.scale({side, 1});
            painter.path(raised                   ? "M14 66 L23 46 22 24"
                         : pose == Pose::Clapping ? "M15 68 L20 86 4 76"
                                                  : "M15 68 L21 88 13 102");
            painter.stroke(skin, 8).path(raised ? "M14 67 L19 55" : "M15 68 L18 79").stroke(shirt.shaded(0.9f), 11);
            if (raised) painter.circle({22, 22}, 5).fill(skin);
        });
    }
}

void paintHead(Painter& painter, Random& random, bool shouting, Colour skin, Colour hat) {
    const Colour hair = anyOf(random, kHair);
    // One in five gets long hair and one in five a hat; styles 2 to 4 add nothing. Long hair is
    // painted first so that it lies behind the neck and face.
    const int style = random.integer(0, 4);
    if (style == 0) painter.rect({-14, 36}, {28, 30}, 10).fill(hair);
    painter.rect({-4, 54}, {8, 11}, 3).fill(skin.shaded(0.82f)).ellipse({0, 46}, {11, 13}).fill(skin);
    painter.path("M-12 46 C-15 26 15 26 12 46 Q8 37 0 39 Q-8 37 -12 46 Z").fill(hair);
    if (style == 1) painter.path("M-13 41 C-13 24 13 24 13 41 Z").fill(hat);
    painter.circle({-4.5f, 46}, 1.5f).circle({4.5f, 46}, 1.5f).fill(kInk);
    shouting ? painter.ellipse({0, 53}, {3.2f, 2.8f}).fill(rgb(0x6e1f24))
             : painter.path("M-4 52 Q0 55.5 4 52").stroke(kInk, 1.3f);
}

void paintSupporter(Painter& painter, Random& random, Pose pose, std::span<const Colour> clubColours) {
    const Colour shirt = anyOf(random, clubColours), skin = anyOf(random, kSkins);
    painter.rect({-15, 100}, {14, 26}, 3).rect({1, 100}, {14, 26}, 3).fill(rgb(0x232f55));
    painter.rect({-17, 61}, {34, 46}, 9).fill({0, 70}, shirt, {0, 112}, shirt.shaded(0.62f));
    if (random.real() < 0.35f) painter.rect({-17, 76}, {34, 7}).fill(anyOf(random, clubColours));
    paintHead(painter, random, pose >= Pose::Fist, skin, clubColours[0]);
    paintArms(painter, pose, shirt, skin);
    // Seven stripes of 8 run from -28 to 28, inside the cell's -32 to 32, and alternate between
    // the club's first and third colours. They come last, to lie over the arms.
    for (int stripe = 0; pose == Pose::Scarf && stripe < 7; ++stripe) {
        painter.rect({-28 + 8 * stripe, 11}, {8, 12}).fill(clubColours[stripe % 2 * 2]);
    }
}

void paintCrowd(Painter& painter) {
    // A fixed seed, so the same people appear on every run. Adding or removing a random draw
    // changes everyone painted after it.
    Random random(21);
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            painter.scoped([&] {
                // Puts x = 0 in the middle of the cell and y = 0 at its top, which the figure's
                // coordinates rely on.
                painter.translate(Vec2(column + 0.5f, row) * kCell);
                paintSupporter(painter, random, kPoses[column % std::size(kPoses)], kShirts[row]);
            });
        }
    }
}

}  // namespace

const engine::MaterialRef& crowdMaterial() {
    static const auto material =
        engine::makeMaterial({.texture = paintedTexture(kColumns * kCell.x, kRows * kCell.y, paintCrowd),
                              .blend = engine::Blend::Cutout,
                              .lit = false,
                              .sway = {0, 0.11f, 0},
                              .swayRate = 1.4f});
    return material;
}

void modelSupporter(Modeller& model, Random& random, Vec3 feet, Vec3 facing, int block) {
    constexpr float kLoyalShare = 0.7f, kLeanBack = 0.3f;
    const int column = random.integer(0, kColumns - 1);
    // The remaining 30% may still draw their own block's row, so about 0.7 + 0.3 / 4 = 77.5%
    // match. `block` must not be negative, or the row would be too.
    const int row = random.real() < kLoyalShare ? block % kRows : random.integer(0, kRows - 1);
    const float size = random.real(0.92f, 1.1f);
    // Half the card's width, provided `facing` is level and of length 1.
    const Vec3 right = glm::cross(facing, engine::kUp) * (kCardSize.x * size / 2);
    const Vec3 head = feet + engine::kUp * (kCardSize.y * size) - facing * kLeanBack;
    model.quad({head - right, head + right, feet + right, feet - right},
               {Vec2(column, row) / Vec2(kColumns, kRows), 1.0f / Vec2(kColumns, kRows)});

    const bool excited = kPoses[column % std::size(kPoses)] >= Pose::Fist;
    const float phase = random.real(0, 2 * engine::kPi);
    // Must directly follow the quad, whose four corners these are. They share one sway and phase
    // so that the card moves as a whole, while the random phase keeps neighbours out of step.
    for (engine::Vertex& corner : model.last(4)) {
        corner.sway = excited ? 0.9f : 0.15f;
        corner.swayPhase = phase;
    }
}

}  // namespace content
