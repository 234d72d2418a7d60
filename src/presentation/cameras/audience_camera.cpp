/*
 * Hides the action buttons, waits half a second, then slides its object to local z = 0 in five
 * unscaled seconds: from (2, 3, -40) to (2, 3, 0). On arrival it enables `Camera_Script` and shows
 * the buttons.
 */
#include "presentation/cameras/audience_camera.h"

#include "engine/scene/tween.h"
#include "presentation/scenery/scene_dressing.h"

void AudienceCamera::onStart() {
    actionButtons->setActive(false);
    const engine::Vec3 home = object().localPosition * engine::Vec3{1, 1, 0};
    const auto arrive = [self = engine::Handle<AudienceCamera>(this)] { self->cameraScript(); };
    engine::moveTo(object(), home,
                   {.seconds = 5, .delay = 0.5f, .unscaled = true, .local = true, .onComplete = arrive});
}

void AudienceCamera::cameraScript() {
    object().get<Camera_Script>()->setEnabled(true);
    // The HUD is gone once the match is over.
    if (actionButtons) actionButtons->setActive(true);
}
