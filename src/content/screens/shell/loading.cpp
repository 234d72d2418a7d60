/*
 * Builds the loading overlay, a logo over a backdrop with a spinning ball beside a line of text,
 * and registers it as a template; the text is bound to a handle on LoadingMenuManager, which sits
 * on the root.
 */
#include "content/art/logo.h"
#include "content/screens/kit.h"
#include "engine/scene/scene.h"
#include "engine/ui/tween_components.h"
#include "shell/loading_menu_manager.h"
#include "state/template_paths.h"

namespace content {
namespace {

void buildLoading(Object& root) {
    using engine::Vec3;
    auto& loading = root.add<LoadingMenuManager>();
    // Linear easing with a whole turn, from 0 to -360 degrees, makes the end of one loop meet the
    // start of the next without a jump.
    const engine::TweenOptions spin{
        .seconds = 0.9f, .ease = engine::Ease::Linear, .loop = engine::Loop::Repeat, .unscaled = true};
    canvas(root, Layer::Overlay, {
        backdrop(),
        picture(kLogoPicture, 900, 352),
        row({
            icon("ball", 44).colour(theme::kGold).with<engine::TweenRotation>(Vec3{0}, Vec3{0, 0, -360}, spin),
            text().as(loading.qoute),
        }).gap(theme::kGap).padding(24, 14).background(theme::kPlate).anchored(anchor::kBottom, {0, -56}),
    }).modal = true;
}

}  // namespace

void defineLoading() {
    engine::defineTemplate(templates::kLoading, buildLoading);
}

}  // namespace content
