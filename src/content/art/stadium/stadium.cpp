/*
 * Puts the whole stadium together under one object: the field, boards and stands come from their
 * own functions, while the paving, trees and sky are modelled here. These three surround the
 * centre out to a common radius. Their meshes are shared between stadiums, and the ground and sky
 * materials are kept in a GroundTextures component as well as in the renderers.
 */
#include "content/art/stadium/stadium.h"

#include "content/art/stadium/boards.h"
#include "content/art/stadium/field.h"
#include "content/art/stadium/stands.h"
#include "engine/random.h"
#include "engine/scene/resources.h"
#include "match/pitch.h"
#include "presentation/scenery/ground_textures.h"
#include "state/game_constants.h"
#include "state/sprite_paths.h"

namespace content {
namespace {

using Textures = engine::Resources<engine::Texture>;

constexpr float kSkyRadius = 115;
/// The backgrounds are drawn last, and so only where nothing covers them.
constexpr int kBackgroundOrder = 2;

void modelSurround(Modeller& model) {
    constexpr float kTile = 3, x = pitch::kBoardsX, z = pitch::kBoardsZ, far = kSkyRadius;
    const auto pave = [&](Vec2 low, Vec2 high) {
        // Makes the texture position (x / 3, -z / 3) everywhere, whatever the rectangle, so the
        // tiles run on unbroken from one slab to the next.
        model.floor(low, high, 0, {Vec2(low.x, -high.y) / kTile, (high - low) / kTile});
    };
    // The first two slabs take the full width and the other two fill the sides between them,
    // leaving a hole for the field.
    pave({-far, z}, {far, far});
    pave({-far, -far}, {far, -z});
    pave({-far, -z}, {-x, z});
    pave({x, -z}, {far, z});
}

/// A belt of trees, which hides the foot of the sky from a high camera.
void modelPark(Modeller& model) {
    constexpr float kInnerRadius = 62, kOuterRadius = 96;
    constexpr int kTrees = 96;
    engine::Random random(4);
    for (int tree = 0; tree < kTrees; ++tree) {
        // Trees take turns in three rings at 62, 79 and 96, each shifted by up to 4.
        const float distance = engine::lerp(kInnerRadius, kOuterRadius, tree % 3 / 2.0f) + random.real(-4, 4);
        // Grows with the distance, so that far trees look as large from the middle as near ones.
        const float size = distance * random.real(0.055f, 0.075f);
        model.colour(mix(engine::rgb(0x1f7a3c), engine::rgb(0x5aa83a), random.real()));
        model.placed(engine::turnAbout(engine::kUp, 360.0f * tree / kTrees) * Vec3{0, 0, distance}, {}, [&] {
            model.lathe({{0.7f * size, 0}, {size, 0.6f * size}, {0.7f * size, 1.3f * size}, {0, 1.65f * size}}, 7);
        });
    }
    model.colour(engine::rgb(0x2f8436)).placed({0, 0.05f, 0}, {}, [&] {
        // Listed from the outer edge inwards, which makes the ring face up. It is raised by 0.05
        // to lie clear of the paving.
        model.lathe({{kSkyRadius, 0}, {kInnerRadius - 6, 0}}, 24);
    });
}

void modelSky(Modeller& model) {
    constexpr float kPictureDegrees = 50;
    model.sheet(32, 9, [](Vec2 share) {
        // Nine rows of 10 degrees put a row exactly at 50, where the picture ends and its top edge
        // is stretched on to the zenith.
        const float elevation = 90 * (1 - share.y);
        const Vec3 direction = engine::fromEuler({-elevation, 360 * share.x, 0}) * engine::kForward;
        // At 25 degrees this is 0.5. The limits stay just inside the picture because it repeats,
        // and at 0 or 1 the opposite edge would bleed in.
        const float down = std::clamp(1 - elevation / kPictureDegrees, 0.004f, 0.996f);
        // The picture covers half a circle, hence the factor of 2. Lowering the dome by 1 puts its
        // rim below the ground.
        return engine::Vertex{.position = direction * kSkyRadius - engine::kUp, .uv = {2 * share.x, down}};
    });
}

}  // namespace

const engine::MaterialRef& grassMaterial() {
    static const auto grass = engine::makeMaterial({.lit = false, .order = kBackgroundOrder});
    return grass;
}

Object& addStadium(Object& parent) {
    static const engine::MeshRef surround = modelled(modelSurround), park = modelled(modelPark),
                                 sky = modelled(modelSky);
    Object& stadium = parent.addChild("Stadium");
    // The material is shared, so this changes the grass wherever it is used.
    grassMaterial()->texture = Textures::load(sprites::grass(GameConstants::getGroundNumber()));
    addField(stadium, grassMaterial());
    addBoards(stadium);
    addStands(stadium);

    auto& setting = stadium.add<GroundTextures>();
    setting.ground =
        engine::makeMaterial({.texture = Textures::load(sprites::ground(1)), .lit = false, .order = kBackgroundOrder});
    // One order later than the ground, so the sky fills only what is still uncovered.
    setting.bg = engine::makeMaterial(
        {.texture = Textures::load(sprites::background(1)), .lit = false, .order = kBackgroundOrder + 1});
    stadium.addChild("Surround").add<engine::MeshRenderer>(surround, setting.ground);
    // From lower down the stands hide it.
    stadium.addChild("Park").add<engine::MeshRenderer>(park, engine::makeMaterial({.order = 1})).isSeenFrom =
        [](Vec3 eye) { return eye.y > 7; };
    stadium.addChild("Sky").add<engine::MeshRenderer>(sky, setting.bg);
    return stadium;
}

}  // namespace content
