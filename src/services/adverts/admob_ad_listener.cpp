/*
 * Drives the unit-based network: it requests adverts ahead of time, shows them when asked and
 * reports what was shown. The interstitials and banners belong to the listener, while the rewarded
 * video is the network's shared object and is only borrowed. Interstitials and the rewarded video
 * tell the rest of the code of a success through `noteAdvertShown()`; when nothing is ready,
 * `AdConstants::showAd` stays as it was. A reward passes through `AdConstants::isRewardedAd`, set
 * on showing and settled by the network's event.
 */
#include "services/adverts/admob_ad_listener.h"

#include "engine/log.h"
#include "engine/render/camera.h"
#include "services/ad_constants.h"
#include "services/adverts/network_outcomes.h"

namespace {

using engine::AdvertFormat;
using engine::UnitNetwork;

/// The custom banner is this many times smaller than the screen, each way.
constexpr int kCustomBannerDivisor = 4;

engine::AdvertRequest CreateAdRequest(const std::string& unit) {
    engine::AdvertRequest request{unit};
    if (AdConstants::userConsentFunc()) request.extras["npa"] = "1";
    return request;
}

// The handler is attached before the load begins, so the loaded event cannot be missed. Both
// banners use the same unit and raise the same event, so a receiver cannot tell which one loaded.
std::unique_ptr<engine::Banner> loadBanner(glm::ivec2 size, engine::BannerPosition position) {
    auto banner = UnitNetwork::get().createBanner(size, position);
    banner->events.loaded = [] { AdmobAdListener::OnLoadedBannerTrue.raise(); };
    banner->load(CreateAdRequest(AdConstants::admobBanner));
    return banner;
}

std::unique_ptr<engine::Advert> loadInterstitial(AdvertFormat format, const std::string& unit) {
    auto interstitial = UnitNetwork::get().create(format);
    interstitial->load(CreateAdRequest(unit));
    return interstitial;
}

// An advert that is absent or still loading is passed over without a report.
void showIfLoaded(engine::Advert* interstitial, const std::string& tag) {
    if (!interstitial || !interstitial->isLoaded()) return;
    interstitial->show();
    noteAdvertShown(tag);
}

}  // namespace

void AdmobAdListener::onStart() {
    object().keepAcrossScenes();
    UnitNetwork::get().pauseGameWhileCovered();
    // The unit names and the app's ID are read from `AdConstants` here and in the requests below,
    // so they must be filled in before this object starts.
    UnitNetwork::get().initialise(AdConstants::admobAppID);
    RequestAdmobRewardedAd();
    RequestStaticAd();
    RequestVideoAd();
}

void AdmobAdListener::onDestroy() {
    // The shared video outlives this listener, and its closed handler holds `this`; left in place,
    // it would call into a destroyed object.
    if (rewardBasedVideo) rewardBasedVideo->events = {};
}

void AdmobAdListener::RequestBannerAd() {
    bannerView = loadBanner(engine::kStandardBannerSize, adposition);
}

void AdmobAdListener::ShowBannerAd() {
    // The first call only requests the banner; showing and reporting are left to a later call.
    if (!bannerView) return RequestBannerAd();
    bannerView->show();
    reportAdvert("AM-BANNER");
}

void AdmobAdListener::HideBannerAd() {
    if (bannerView) bannerView->hide();
}

void AdmobAdListener::RequestCustomBannerAd() {
    // Whole-number division: a 1920x1080 screen gives a 480x270 banner.
    customBannerView =
        loadBanner(glm::ivec2(engine::screenSize()) / kCustomBannerDivisor, engine::BannerPosition::Center);
}

void AdmobAdListener::ShowCustomBannerAd() {
    if (!customBannerView) return RequestCustomBannerAd();
    customBannerView->show();
}

void AdmobAdListener::HideCustomBannerAd() {
    if (customBannerView) customBannerView->hide();
}

void AdmobAdListener::RequestStaticAd() {
    interstitialStatic = loadInterstitial(AdvertFormat::Interstitial, AdConstants::admobStatic);
}

void AdmobAdListener::ShowStaticAd() {
    showIfLoaded(interstitialStatic.get(), "AM-STATIC");
    // Requested whether or not one was shown, so a load that failed is tried again on each call.
    RequestStaticAd();
}

void AdmobAdListener::RequestVideoAd() {
    interstitialVideo = loadInterstitial(AdvertFormat::VideoInterstitial, AdConstants::admobVideo);
}

void AdmobAdListener::ShowVideoAd() {
    showIfLoaded(interstitialVideo.get(), "AM-VIDEO");
    RequestVideoAd();
}

void AdmobAdListener::RequestAdmobRewardedAd() {
    // The handlers are set once, on the first call; later calls only load again.
    if (!rewardBasedVideo) {
        rewardBasedVideo = &UnitNetwork::get().sharedRewardedVideo();
        rewardBasedVideo->events = {
            .clicked = logging("HandleRewardBasedVideoLeftApplication event received"),
            .rewarded =
                [](const engine::AdvertReward&) {
                    // False when no reward is owed, so a repeated event neither pays nor logs.
                    if (settleOwedReward()) engine::log("admob ad reward given");
                },
            .closed = [this] { RequestAdmobRewardedAd(); },
        };
    }
    rewardBasedVideo->load(CreateAdRequest(AdConstants::admobRewarded));
}

void AdmobAdListener::ShowRewardedAd() {
    if (!isRewardedLoaded()) return RequestAdmobRewardedAd();
    rewardBasedVideo->show();
    noteAdvertShown("AM-REWARDED");
    // Records the debt that `settleOwedReward()` looks for; without it the rewarded event would
    // pay nothing.
    AdConstants::isRewardedAd = true;
}
