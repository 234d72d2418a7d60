/*
 * Requests, shows and logs adverts of the unit network: two banners, two interstitials and a
 * rewarded video. Starting initialises the network and requests the full-screen adverts, while
 * banners wait for a call. Showing goes through showOrLog, which tests readiness and records the
 * advert as shown. Interstitials are requested again right after the attempt, the rewarded video
 * only once it has closed.
 */
#include "services/extras/google_ad_listener.h"

#include "engine/log.h"
#include "services/ad_constants.h"
#include "services/adverts/network_outcomes.h"

namespace {

using engine::AdvertFormat;
using engine::UnitNetwork;

constexpr glm::ivec2 kCustomBannerSize{250, 250};

// The extra "npa" set to "1" asks for adverts that are not personalised, and goes with each
// request made here.
engine::AdvertRequest CreateAdRequest(const std::string& unit) {
    return {unit, {{"npa", "1"}}};
}

// Kind "Ad" with event "Loaded" logs "HandleAdLoaded event received". The failure text is passed
// whole because its word order differs: "HandleFailedToReceiveAd" for banners,
// "HandleInterstitialFailedToLoad" for interstitials.
engine::AdvertEvents loggedEvents(const std::string& kind, const std::string& failure) {
    // Holds kind by reference, so it must not outlive this function; the handlers it returns are
    // built from a finished string.
    const auto received = [&](const char* event) { return logging("Handle" + kind + event + " event received"); };
    return {.loaded = received("Loaded"),
            .failedToLoad = loggingError("Handle" + failure + " event received with message: "),
            .opened = received("Opened"),
            .clicked = received("LeftApplication"),
            .closed = received("Closed")};
}

std::unique_ptr<engine::Banner> loadLoggedBanner(glm::ivec2 size, engine::BannerPosition position) {
    auto banner = UnitNetwork::get().createBanner(size, position);
    // Events are attached before loading, so that an early result is still logged.
    banner->events = loggedEvents("Ad", "FailedToReceiveAd");
    banner->load(CreateAdRequest(AdConstants::admobBanner));
    return banner;
}

std::unique_ptr<engine::Advert> loadLoggedInterstitial(AdvertFormat format, const std::string& unit) {
    auto advert = UnitNetwork::get().create(format);
    advert->events = loggedEvents("Interstitial", "InterstitialFailedToLoad");
    advert->load(CreateAdRequest(unit));
    return advert;
}

// Returns true only if the advert was shown. The tag is recorded on that path alone, so attempts
// that came too early do not count as shown.
bool showOrLog(engine::Advert& advert, const std::string& tag, std::string_view nameInLog) {
    if (!advert.isLoaded()) {
        engine::log("{} is not ready yet", nameInLog);
        return false;
    }
    advert.show();
    noteAdvertShown(tag);
    return true;
}

void HandleUserEarnedReward(const engine::AdvertReward& reward) {
    // The first line is logged only if a reward was still owed and is now settled; the second is
    // logged for each event.
    if (settleOwedReward()) engine::log("admob ad reward given");
    engine::log("HandleRewardedAdRewarded event received for {} {}", reward.amount, reward.type);
}

}  // namespace

void GoogleAdListener::onStart() {
    UnitNetwork::get().pauseGameWhileCovered();
    // Must come before the three requests below, which need the network set up.
    UnitNetwork::get().initialise(AdConstants::admobAppID);
    CreateAndLoadRewardedAd();
    RequestInterstitial();
    RequestVideoAd();
}

// Makes a new advert object with its own handlers for each video. The closed handler calls back
// here, which is why ShowRewardedAd makes no request itself.
void GoogleAdListener::CreateAndLoadRewardedAd() {
    rewardedAd = UnitNetwork::get().create(AdvertFormat::RewardedVideo);
    engine::AdvertEvents& events = rewardedAd->events;
    events.loaded = logging("HandleRewardedAdLoaded event received");
    events.failedToLoad = loggingError("HandleRewardedAdFailedToLoad event received with message: ");
    events.opened = logging("HandleRewardedAdOpening event received");
    events.failedToShow = loggingError("HandleRewardedAdFailedToShow event received with message: ");
    events.rewarded = HandleUserEarnedReward;
    events.closed = [this] {
        engine::log("HandleRewardedAdClosed event received");
        CreateAndLoadRewardedAd();
    };
    rewardedAd->load(CreateAdRequest(AdConstants::admobRewarded));
}

void GoogleAdListener::RequestInterstitial() {
    interstitial = loadLoggedInterstitial(AdvertFormat::Interstitial, AdConstants::admobStatic);
}

void GoogleAdListener::RequestVideoAd() {
    interstitialVideo = loadLoggedInterstitial(AdvertFormat::VideoInterstitial, AdConstants::admobVideo);
}

void GoogleAdListener::RequestBanner() {
    // Reads adposition at each request, so a change to the field takes effect with the next
    // banner, not the current one.
    bannerView = loadLoggedBanner(engine::kStandardBannerSize, adposition);
}

void GoogleAdListener::HideBannerAd() {
    // Hiding keeps the banner object, and the pointer is null until the first request.
    if (bannerView) bannerView->hide();
}

void GoogleAdListener::RequestCustomBannerAd() {
    customBannerView = loadLoggedBanner(kCustomBannerSize, engine::BannerPosition::Center);
}

void GoogleAdListener::HideCustomBannerAd() {
    if (customBannerView) customBannerView->hide();
}

// Needs onStart to have run, since the advert is made there. The new request follows even if
// nothing was shown, and replaces an advert that was not ready.
void GoogleAdListener::ShowInterstitial() {
    showOrLog(*interstitial, "AM-STATIC", "Interstitial");
    RequestInterstitial();
}

void GoogleAdListener::ShowVideoAd() {
    showOrLog(*interstitialVideo, "AM-VIDEO", "Interstitial");
    RequestVideoAd();
}

void GoogleAdListener::ShowRewardedAd() {
    // Raised only for a video that was really shown, so a failed attempt leaves the flag alone.
    if (showOrLog(*rewardedAd, "AM-REWARDED", "Rewarded ad")) AdConstants::isRewardedAd = true;
}
