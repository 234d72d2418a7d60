#include "content/art/stadium/stadium.h"

#include "content/art/stadium/boards.h"
#include "content/art/stadium/field.h"
#include "content/art/stadium/stands.h"
#include "engine/scene/resources.h"
#include "match/pitch.h"
#include "presentation/scenery/ground_textures.h"
#include "state/game_constants.h"
#include "state/sprite_paths.h"

namespace content {
namespace {

using Textures = engine::Resources<engine::Texture>;

constexpr float kSkyRadius = 240;
/// The backgrounds are drawn last, and so only where nothing covers them.
constexpr int kBackgroundOrder = 2;

void modelSurround(Modeller& model) {
    constexpr float kTile = 3, x = pitch::kBoardsX, z = pitch::kBoardsZ, far = kSkyRadius;
    const auto pave = [&](Vec2 low, Vec2 high) {
        model.floor(low, high, 0, {Vec2(low.x, -high.y) / kTile, (high - low) / kTile});
    };
    pave({-far, z}, {far, far});
    pave({-far, -far}, {far, -z});
    pave({-far, -z}, {-x, z});
    pave({x, -z}, {far, z});
}

void modelSky(Modeller& model) {
    constexpr float kPictureDegrees = 50;
    model.sheet(32, 9, [](Vec2 share) {
        const float elevation = 90 * (1 - share.y);
        const Vec3 direction = engine::fromEuler({-elevation, 360 * share.x, 0}) * engine::kForward;
        const float down = std::clamp(1 - elevation / kPictureDegrees, 0.004f, 0.996f);
        return engine::Vertex{.position = direction * kSkyRadius - engine::kUp, .uv = {2 * share.x, down}};
    });
}

}  // namespace

const engine::MaterialRef& grassMaterial() {
    static const auto grass = engine::makeMaterial({.lit = false, .order = kBackgroundOrder});
    return grass;
}

Object& addStadium(Object& parent) {
    static const engine::MeshRef surround = modelled(modelSurround), sky = modelled(modelSky);
    Object& stadium = parent.addChild("Stadium");
    grassMaterial()->texture = Textures::load(sprites::grass(GameConstants::getGroundNumber()));
    addField(stadium, grassMaterial());
    addBoards(stadium);
    addStands(stadium);

    auto& setting = stadium.add<GroundTextures>();
    setting.ground =
        engine::makeMaterial({.texture = Textures::load(sprites::ground(1)), .lit = false, .order = kBackgroundOrder});
    setting.bg = engine::makeMaterial(
        {.texture = Textures::load(sprites::background(1)), .lit = false, .order = kBackgroundOrder + 1});
    stadium.addChild("Surround").add<engine::MeshRenderer>(surround, setting.ground);
    stadium.addChild("Sky").add<engine::MeshRenderer>(sky, setting.bg);
    return stadium;
}

}  // namespace content
