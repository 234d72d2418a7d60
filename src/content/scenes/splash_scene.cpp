/*
 * Registers a scene that shows the logo on a backdrop and lets it grow from 0.6 to full size in
 * 0.7 seconds, going slightly past the end before it settles.
 */
#include "content/art/logo.h"
#include "content/screens/kit.h"
#include "engine/scene/scene.h"
#include "engine/ui/tween_components.h"
#include "shell/splash_screen_manager.h"
#include "state/scene_names.h"

namespace content {
namespace {

// Keep the picture's size equal to the plugin scene's, or the logo changes size between the two.
void buildSplash() {
    using engine::Vec3;
    Object& root = engine::spawn("Splash");
    root.add<SplashScreenManager>();
    canvas(root, Layer::Screen,
           {
               backdrop(),
               picture(kLogoPicture, 900, 352)
                   .with<engine::TweenScale>(Vec3{0.6f}, Vec3{1},
                                             engine::TweenOptions{.seconds = 0.7f, .ease = engine::Ease::OutBack}),
           });
}

}  // namespace

void defineSplashScene() {
    engine::defineScene(scenes::kSplash, buildSplash);
}

}  // namespace content
