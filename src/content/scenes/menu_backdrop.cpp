#include "content/scenes/menu_backdrop.h"

#include "content/art/stadium/modeller.h"
#include "content/art/stadium/props.h"
#include "content/art/stadium/stadium.h"
#include "content/scenes/kit_show.h"
#include "content/scenes/staging.h"
#include "engine/scene/scene.h"
#include "shell/menu_decorations.h"
#include "state/clip_names.h"
#include "state/sprite_paths.h"
#include "state/tags.h"

namespace content {

Object& addMenuBackdrop() {
    Object& backdrop = engine::spawn("Backdrop");
    addStadium(backdrop);

    // Everything is placed from the camera's foot, looking towards an open end with the sky above it.
    Object& view = backdrop.addChild("View", {-1, 0, -14});
    view.localRotation = engine::turnAbout(engine::kUp, 4);
    Object& camera = addMainCamera(view, 42).object();
    camera.localPosition = {0, 1, 0};
    camera.localRotation = engine::fromEuler({-3.5f, 0, 0});

    // The menus leave the left of the screen free.
    Object& kitShow = addKitShow(view, {-2.15f, 0, 4.7f});
    kitShow.tag = tags::kGymPlayer;
    kitShow.localRotation = engine::turnAbout(engine::kUp, 150);
    addBallModel(view.addChild("Ball", {-1.62f, 0.14f, 4.35f}));

    const Figure teamMate{.kit = kitMaterial(sprites::kit(1))};
    for (const Vec3& place : {Vec3{-7.6f, 0, 12.5f}, {2, 0, 17}, {7.5f, 0, 14}}) {
        addPerformer(view, place, 180 + place.x * 5, teamMate, clips::kIdle).add<idlePlayerAnimations>();
    }
    return backdrop;
}

}  // namespace content
