/*
 * Builds the scene that prepares adverts, rewards and analytics behind a loading picture. The
 * settings name both the policy's local file and its address, and the loader gets the text of the
 * one and the address of the other.
 */
#include "content/art/logo.h"
#include "content/screens/kit.h"
#include "engine/scene/scene.h"
#include "engine/settings.h"
#include "engine/storage/files.h"
#include "engine/ui/tween_components.h"
#include "services/adverts/adload_plist_json_data.h"
#include "services/adverts/plugin_call_backs_manager.h"
#include "services/analytics/game_analytics_manager.h"
#include "state/scene_names.h"

namespace content {
namespace {

// A turn of -360 degrees ends where it began, so the repeat every 1.2 seconds shows no jump.
Node spinningBall() {
    return icon("ball", 44)
        .with<engine::TweenRotation>(
            engine::Vec3{0}, engine::Vec3{0, 0, -360},
            engine::TweenOptions{.seconds = 1.2f, .ease = engine::Ease::Linear, .loop = engine::Loop::Repeat});
}

/// Carries on from the splash's picture, so that the two read as one.
void buildPluginScene() {
    auto& loader = engine::spawn("Advert policy").add<AdloadPlistJsonData>();
    const auto localCopy = engine::assetFile("data") / engine::settings::text("advertPolicy");
    // A file that cannot be read leaves the text empty and does not stop the scene.
    loader.jsonfile = engine::readFile(localCopy).value_or("");
    loader.androidLinkJson = engine::settings::text("advertPolicyAddress");
    // Without an address in the settings, the loader is marked as working from the local copy.
    loader.isLocalJson = loader.androidLinkJson.empty();

    loader.loadingCanvas = engine::spawn("Loading");
    loader.loadingCanvas->setActive(false);
    canvas(*loader.loadingCanvas, Layer::Screen,
           {backdrop(), picture(kLogoPicture, 900, 352), spinningBall().anchored(anchor::kBottom, {0, -80})});

    if (!engine::findComponent<PluginCallBacksManager>()) engine::spawn("Rewards").add<PluginCallBacksManager>();
    engine::spawn("GameAnalyticsManager").add<GameAnalyticsManager>();
}

}  // namespace

void definePluginScene() {
    engine::defineScene(scenes::kPlugin, buildPluginScene);
}

}  // namespace content
