/*
 * Drives the placement-based network, creating a new advert object for each load and following it
 * through its events. The interstitial needs just the `isLoaded` flag. The rewarded video has two
 * records: `state` decides whether a new load may start, `isRewardedLoaded` whether there is
 * something to show.
 */
#include "services/adverts/facebook_ad_listener.h"

#include "engine/log.h"
#include "services/ad_constants.h"
#include "services/adverts/network_outcomes.h"

using engine::PlacementNetwork;
using enum FacebookAdListener::RewardedAdState;

void FacebookAdListener::LoadStaticAd() {
    interstitialAd = PlacementNetwork::get().create(engine::AdvertFormat::Interstitial);
    engine::AdvertEvents& events = interstitialAd->events;
    events.loaded = [this] {
        engine::log("Fb Interstitial ad loaded.");
        isLoaded = true;
        reportAdvert("FB-STATIC");
    };
    events.failedToLoad = loggingError("Fb Interstitial ad failed to load with error: ");
    events.opened = logging("Fb Interstitial ad logged impression.");
    events.clicked = logging("Fb Interstitial ad clicked.");
    interstitialAd->load({AdConstants::fbInterstitial});
}

void FacebookAdListener::ShowStaticAd() {
    if (isLoaded) {
        interstitialAd->show();
        // Cleared so that the replacement requested below is not shown before its own loaded
        // event.
        isLoaded = false;
        AdConstants::showAd = false;
    }
    LoadStaticAd();
}

void FacebookAdListener::LoadRewardedVideo() {
    // Keeps a video that is on its way or waiting. After a failure nothing reloads by itself; the
    // next `ShowRewardedVideo()` does it.
    if (state == LOADING || state == LOADED) return;
    state = LOADING;
    rewardedVideoAd = PlacementNetwork::get().create(engine::AdvertFormat::RewardedVideo);
    engine::AdvertEvents& events = rewardedVideoAd->events;
    events.loaded = [this] { rewardedVideoLoaded(); };
    events.failedToLoad = [this](const std::string&) { state = FAILED; };
    events.closed = [this] { rewardedVideoClosed(); };
    events.screenDestroyed = [this] {
        // Without a closed event the state would stay `LOADED`, and the guard above would block
        // further loads.
        if (!didClose) state = SHOWN;
    };
    rewardedVideoAd->load({AdConstants::fbRewardedID});
}

void FacebookAdListener::rewardedVideoLoaded() {
    state = LOADED;
    didClose = false;
    isRewardedLoaded = true;
}

void FacebookAdListener::rewardedVideoClosed() {
    didClose = true;
    // Must leave `LOADED` before `LoadRewardedVideo()` is called below, or that call would return
    // at once.
    state = SHOWN;
    if (settleOwedReward()) reportAdvert("FB-REWARDED");
    LoadRewardedVideo();
}

void FacebookAdListener::ShowRewardedVideo() {
    if (!isRewardedLoaded) return LoadRewardedVideo();
    rewardedVideoAd->show();
    // `state` stays `LOADED` while the video is on the screen, so another call then does not
    // replace it.
    isRewardedLoaded = false;
    AdConstants::isRewardedAd = true;
    AdConstants::showAd = false;
}

// Only creates the view; its loaded handler places and shows it once `ShowBannerAd()` has started
// a load.
void FacebookAdListener::RequestBannerAd() {
    adView = PlacementNetwork::get().createBanner(engine::kStandardBannerSize);
    adView->events.loaded = [this] {
        adView->moveTo(kBannerOffset);
        adView->show();
    };
}

void FacebookAdListener::ShowBannerAd() {
    if (!adView) return RequestBannerAd();
    adView->load({AdConstants::fbBannerID});
}
