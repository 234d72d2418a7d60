#include "content/scenes/menu_backdrop.h"

#include "content/art/stadium/stadium.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "state/tags.h"

namespace content {

engine::Object& addMenuBackdrop() {
    engine::Object& backdrop = engine::spawn("Backdrop");
    addStadium(backdrop);
    engine::Object& camera = backdrop.addChild("Main Camera", {6, 1.3f, 4});
    camera.tag = tags::kMainCamera;
    camera.add<engine::Camera>();
    camera.lookAt({-12, 4.5f, 30});
    return backdrop;
}

}  // namespace content
