/*
 * Builds one footballer out of two identical figures in the same place, so that one can fade
 * against the other when the kit changes. Both follow the clip player of the front figure, whose
 * `MenuPlayerFadeControl` is given the back one.
 */
#include "content/scenes/kit_show.h"

#include "content/art/figures/footballer.h"
#include "shell/menu_decorations.h"
#include "state/kits.h"
#include "state/sprite_paths.h"

namespace content {
namespace {

using engine::MeshRenderer;
using engine::Object;

/// Gives the figure materials that can fade without touching other figures, and the pose of `leader`.
void prepareForFading(Object& part, engine::Skin& leader) {
    // Every object in the figure's tree must carry a `MeshRenderer`, because the result is used
    // unchecked.
    MeshRenderer& renderer = *part.get<MeshRenderer>();
    for (engine::MaterialRef& material : renderer.materials) material = engine::makeMaterial(*material);
    renderer.skin = leader;
    for (Object* child : part.children()) prepareForFading(*child, leader);
}

}  // namespace

Object& addKitShow(Object& parent, engine::Vec3 position) {
    const Figure star{.kit = kitMaterial(sprites::nationalKit(kits::kNations[0])), .detail = Detail::Fine, .looks = 0};
    Object& show = parent.addChild("Kit show", position);
    Object& front = show.addChild("Front");
    Object& back = show.addChild("Back");
    engine::ClipPlayer& leader = dressFigure(front, star);
    // The clip player returned here is dropped: two separate players could drift apart.
    dressFigure(back, star);
    prepareForFading(front, leader);
    prepareForFading(back, leader);
    front.add<idlePlayerAnimations>();
    front.add<MenuPlayerFadeControl>().backGuy = back;
    return show;
}

}  // namespace content
