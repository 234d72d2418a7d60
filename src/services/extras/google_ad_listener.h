#pragma once

#include <memory>

#include "engine/device/advert_networks.h"
#include "engine/scene/behaviour.h"

/// A second adapter of the first network, which the advert controller does not use. Unlike `AdmobAdListener` it makes
/// a new rewarded video for each load, never asks for personalised adverts, and goes with its scene.
class GoogleAdListener : public engine::Behaviour {
public:
    engine::BannerPosition adposition = engine::BannerPosition::Top;

    void RequestBanner();
    void HideBannerAd();
    void RequestCustomBannerAd();
    void ShowCustomBannerAd() { RequestCustomBannerAd(); }
    void HideCustomBannerAd();

    void ShowInterstitial();
    void ShowVideoAd();
    void ShowRewardedAd();

private:
    void onStart() override;

    void CreateAndLoadRewardedAd();
    void RequestInterstitial();
    void RequestVideoAd();

    std::unique_ptr<engine::Banner> bannerView, customBannerView;
    std::unique_ptr<engine::Advert> interstitial, interstitialVideo, rewardedAd;
};
