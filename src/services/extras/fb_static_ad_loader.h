#pragma once

#include <memory>
#include <string>

#include "engine/device/advert_networks.h"
#include "engine/scene/behaviour.h"

/// An older adapter of the second network, for an interstitial and a banner. The advert controller does not use it.
class FbStaticAdLoader : public engine::Behaviour {
public:
    void ShowStaticAd();

    /// Loads a new banner without showing it.
    void requestbanner();
    /// Loads a new banner, which then shows at the top.
    void LoadBanner();
    void ShowBannerAd();
    void HideBannerAd();

private:
    void onCreate() override { LoadStaticAd(); }

    void LoadStaticAd();
    void loadNewBanner(const std::string& nameInLog, std::function<void()> onLoaded);

    std::unique_ptr<engine::Banner> adView;
    std::unique_ptr<engine::Advert> fbInterstitialAd;
    bool isLoaded = false;
};
