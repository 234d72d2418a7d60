/*
 * Paints eight advertisements side by side into one repeating texture and shows it on five boards
 * around the pitch, joined in a single mesh. Each board works out from `kBoardStripAspect` how
 * much of the strip fits its length, so the panels and that ratio must agree. The scroller and the
 * renderer are given the same material, which is how the picture moves without touching the mesh.
 */
#include "content/art/stadium/boards.h"

#include "content/art/icons.h"
#include "match/pitch.h"
#include "presentation/scenery/scene_dressing.h"

namespace content {
namespace {

using engine::rgb;

struct Advertisement {
    std::string_view name, icon;
    Colour ground, ink;
};

constexpr Advertisement kAdvertisements[] = {
    {"BRENDAVOR", "ball", rgb(0x12307a), rgb(0xffd23e)}, {"FIZZOLU", "star", rgb(0xe8362f), rgb(0xffffff)},
    {"VOLTAMIR", "bolt", rgb(0xffd23e), rgb(0x16203c)},  {"AEROQUIL", "globe", rgb(0x1f9df0), rgb(0xffffff)},
    {"KIKKABO", "boot", rgb(0xf6f6fa), rgb(0xe8362f)},   {"TELLOVIX", "speech", rgb(0x7a3fe0), rgb(0xffffff)},
    {"MUNCHOLA", "heart", rgb(0xff8a1a), rgb(0xffffff)}, {"ORVANTO", "shield", rgb(0x0f9c8c), rgb(0xffffff)},
};
// Eight panels of 512 make 4096, exactly the 128 * 32 of the whole strip, so adding an
// advertisement means changing `kBoardStripAspect` too.
constexpr Vec2 kPanel{512, 128};
/// The boards along the -x side leave this much free on either side of the tunnel, for the dugouts.
constexpr float kBenchGap = 11;

void paintStrip(Painter& painter) {
    for (const Advertisement& advertisement : kAdvertisements) {
        painter.rect({}, kPanel).fill({0, 0}, advertisement.ground, {0, kPanel.y}, advertisement.ground.shaded(0.82f));
        painter.text(advertisement.name, {306, 64}, 80, 340).fill(advertisement.ink);
        // Scoped so that the icon's move and scale do not upset the step to the next panel.
        painter.scoped([&] {
            paintIcon(painter.translate({32, 22}).scale(Vec2{3.5f}), advertisement.icon, advertisement.ink);
        });
        painter.translate({kPanel.x, 0});
    }
}

void modelBoard(Modeller& model, Vec2 left, Vec2 right) {
    constexpr float kHeight = pitch::kBoardHeight, kThickness = 0.16f;
    const Vec3 from{left.x, 0, left.y}, to{right.x, 0, right.y};
    // Points away from the pitch only while the boards run in the order of `modelBoards`: from -x
    // to x at +z, it comes out as +z.
    const Vec3 back = glm::cross(engine::normalised(to - from), engine::kUp) * kThickness;
    // A board 32 times as long as it is high shows the strip once, so the lettering keeps its
    // proportions at any length.
    const engine::Rect window{{left.x / 40, 0.02f}, {glm::distance(from, to) / (kHeight * kBoardStripAspect), 0.96f}};
    model.part(0).colour(engine::kWhite).wall(from, to, kHeight, window).wall(to + back, from + back, kHeight, window);
    model.part(1).colour(rgb(0x16203c));
    // The size is measured along the axes, so this cap fits only boards parallel to x or z.
    model.box((from + to + back) / 2.0f + Vec3{0, kHeight, 0}, glm::abs(to - from + back) + 0.05f);
}

void modelBoards(Modeller& model) {
    constexpr float x = pitch::kBoardsX, z = pitch::kBoardsZ;
    modelBoard(model, {-x, z}, {x, z});
    modelBoard(model, {x, z}, {x, -z});
    modelBoard(model, {x, -z}, {-x, -z});
    modelBoard(model, {-x, -z}, {-x, -kBenchGap});
    modelBoard(model, {-x, kBenchGap}, {-x, z});
}

}  // namespace

const engine::TextureRef& boardStrip() {
    static const auto strip = paintedTexture(kPanel.y * kBoardStripAspect, kPanel.y, paintStrip, {.repeats = true});
    return strip;
}

void addBoards(Object& stadium) {
    static const engine::MeshRef mesh = modelled(modelBoards);
    Object& boards = stadium.addChild("Boards");
    auto& scroll = boards.add<Scroll>();
    scroll._mat = engine::makeMaterial({.texture = boardStrip(), .lit = false});
    scroll.speed = -0.02f;
    boards.add<engine::MeshRenderer>(mesh, std::vector{scroll._mat, engine::makeMaterial({})});
}

}  // namespace content
