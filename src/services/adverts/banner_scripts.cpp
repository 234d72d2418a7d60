/*
 * Small scene scripts that pass banner wishes on to the advert code. The two that need the
 * controller look it up when they run and do nothing if there is none.
 */
#include "services/adverts/banner_scripts.h"

#include "services/adverts.h"
#include "services/adverts/ad_controller.h"
#include "services/adverts/admob_ad_listener.h"

void CutSceneBannerAd::onStart() {
    adverts::showBanner();
}

void CustomBannerScript::onEnable() {
    UI = AdController::find();
    if (UI) UI->showNativeBannerAd();
}

void CustomBannerScript::onDisable() {
    // The controller may have been destroyed or deactivated since `onEnable()`.
    if (UI && UI->object().isActiveInScene()) UI->hideNativeBannerAd();
}

void BannerAdsManager::onStart() {
    const auto controller = AdController::find();
    if (!controller) return;
    // In the order of `engine::BannerPosition`; the centre has no anchor.
    const std::array anchors{top, bottom, topLeft, topRight, bottomLeft, bottomRight};
    // The controller's object must also carry an `AdmobAdListener`. A position past the six
    // anchors leaves `bannerType` unchanged.
    const auto position = static_cast<std::size_t>(controller->object().get<AdmobAdListener>()->adposition);
    if (position < anchors.size()) controller->bannerType = anchors[position];
}
