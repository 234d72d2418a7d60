/*
 * Drives an interstitial and a banner through the placement network. The interstitial is requested
 * at creation, a loaded event sets isLoaded, and showing clears it and requests another. Banners
 * are built by loadNewBanner, whose caller supplies what happens on loading.
 */
#include "services/extras/fb_static_ad_loader.h"

#include "engine/log.h"
#include "services/ad_constants.h"
#include "services/adverts/facebook_ad_listener.h"
#include "services/adverts/network_outcomes.h"

using engine::PlacementNetwork;

void FbStaticAdLoader::LoadStaticAd() {
    engine::log("Fb int: {}", AdConstants::fbInterstitial);
    fbInterstitialAd = PlacementNetwork::get().create(engine::AdvertFormat::Interstitial);
    // Set before load is called, so the event cannot arrive without a handler.
    fbInterstitialAd->events.loaded = [this] {
        engine::log("Interstitial ad loaded.");
        isLoaded = true;
    };
    fbInterstitialAd->load({AdConstants::fbInterstitial});
}

void FbStaticAdLoader::ShowStaticAd() {
    if (isLoaded) {
        fbInterstitialAd->show();
        noteAdvertShown("FB-STATIC");
        isLoaded = false;
    }
    // Runs whether or not an advert was shown, so a call made too early also starts a new request.
    LoadStaticAd();
}

void FbStaticAdLoader::loadNewBanner(const std::string& nameInLog, std::function<void()> onLoaded) {
    adView = PlacementNetwork::get().createBanner(engine::kStandardBannerSize);
    adView->events = {.loaded = std::move(onLoaded),
                      .failedToLoad = loggingError(nameInLog + " failed to load with error: "),
                      .opened = logging(nameInLog + " logged impression."),
                      .clicked = logging(nameInLog + " clicked.")};
    ShowBannerAd();
}

// The loaded handler only logs, which is why this banner stays unshown.
void FbStaticAdLoader::requestbanner() {
    loadNewBanner("Ad view", logging("Ad view loaded."));
}

void FbStaticAdLoader::LoadBanner() {
    loadNewBanner("Banner", [this] {
        engine::log("Banner loaded.");
        adView->moveTo(FacebookAdListener::kBannerOffset);
        adView->show();
        // Comes last, so the top is where the banner ends up, not the offset.
        adView->moveTo(engine::BannerPosition::Top);
    });
}

void FbStaticAdLoader::ShowBannerAd() {
    // Loads into the existing banner; after HideBannerAd there is none, and the call does nothing
    // until a new one is requested.
    if (adView) adView->load({AdConstants::fbBannerID});
}

void FbStaticAdLoader::HideBannerAd() {
    adView.reset();
    engine::log("AdViewTest was destroyed!");
}
