/*
 * Assembles a figure on an object: a clip player, a skinned body with kit and face materials, and
 * hair on child objects. `dressFigure` adds the player first, because body and hair both take it
 * as their skin. Body meshes are shared through a cache that lives as long as the program. A
 * figure with fixed looks gets one face and one hair style; otherwise a script receives all of
 * them.
 */
#include "content/art/figures/footballer.h"

#include <map>
#include <tuple>

#include "content/art/figures/anatomy.h"
#include "content/art/figures/body_mesh.h"
#include "content/art/figures/head.h"
#include "engine/scene/resources.h"
#include "presentation/figure_variety.h"
#include "state/clip_names.h"
#include "state/sprite_paths.h"

namespace content {
namespace {

engine::MeshRef bodyMesh(const Figure& figure) {
    static std::map<std::tuple<Build, Role, Detail, int>, engine::MeshRef> made;
    // Kit and looks are left out because they change materials and hair, not the body's shape. The
    // order must match the parameters of `buildBody`, since `std::apply` spreads the key over
    // them.
    const std::tuple key{figure.build, figure.role, figure.detail, figure.number};
    engine::MeshRef& mesh = made[key];
    if (!mesh) mesh = std::make_shared<engine::Mesh>([key] { return std::apply(buildBody, key); });
    return mesh;
}

engine::MaterialRef usualKit(Role role) {
    switch (role) {
        case Role::Keeper: return kitMaterial(sprites::kOwnKeeperKit);
        case Role::Referee: return kitMaterial(sprites::kRefereeKit);
        case Role::Dancer: {
            // A skirt is also seen from the inside.
            const engine::MaterialRef kit = kitMaterial(sprites::kDancerKit);
            // Set on a material made for this call, so other materials with the same texture keep
            // their setting.
            kit->doubleSided = true;
            return kit;
        }
        case Role::Player: break;
    }
    return kitMaterial(sprites::kit(1));
}

engine::Object& addHair(engine::ClipPlayer& player, const Hair& hair) {
    engine::Object& object = player.object().addChild("Hair");
    object.add<engine::MeshRenderer>(hair.mesh, hair.material).skin = player;
    return object;
}

}  // namespace

engine::MaterialRef kitMaterial(std::string_view texturePath) {
    return engine::makeMaterial({.texture = engine::Resources<engine::Texture>::load(texturePath)});
}

engine::ClipPlayer& dressFigure(engine::Object& object, const Figure& figure) {
    auto& player = object.add<engine::ClipPlayer>(anatomy::skeleton());
    player.play(clips::kIdle);

    const std::vector<engine::MaterialRef>& skins = faces(figure.build);
    const std::vector<Hair>& hairs = hairStyles(figure.build, figure.detail);
    const std::size_t looks = figure.looks.value_or(0);
    // The materials follow the order of the mesh's parts: kit first, then skin.
    auto& body = object.add<engine::MeshRenderer>(
        bodyMesh(figure), std::vector{figure.kit ? figure.kit : usualKit(figure.role), skins[looks % skins.size()]});
    body.skin = player;
    body.castsShadow = true;
    // The shadow comes from a mesh one step coarser. It leaves the number at its default, so
    // figures with different numbers share one shadow mesh.
    body.shadowMesh = bodyMesh({.build = figure.build,
                                .role = figure.role,
                                .detail = figure.detail == Detail::Fine ? Detail::Match : Detail::Outline});

    if (figure.looks) {
        addHair(player, hairs[looks % hairs.size()]);
        return player;
    }
    auto& variety = object.add<PlayerFacialScript>();
    variety.face = skins;
    variety.FaceMaterial = body;
    for (const Hair& hair : hairs) {
        variety.hairs.push_back(addHair(player, hair));
        // Each style hangs ready but switched off; otherwise they would all show at once.
        variety.hairs.back()->setActive(false);
    }
    return player;
}

}  // namespace content
