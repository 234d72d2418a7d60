#pragma once

#include <memory>

#include "engine/device/advert_networks.h"
#include "engine/scene/behaviour.h"
#include "services/adverts/advert_event.h"

/// The adapter of the first network. It keeps two interstitials and a rewarded video loaded, and makes each of its two
/// banners when that is first wanted.
class AdmobAdListener : public engine::Behaviour {
public:
    /// Either banner has loaded.
    static inline AdvertEvent OnLoadedBannerTrue;

    engine::BannerPosition adposition = engine::BannerPosition::Top;

    void RequestBannerAd();
    void ShowBannerAd();
    void HideBannerAd();
    void ShowCustomBannerAd();
    void HideCustomBannerAd();

    void ShowStaticAd();
    void ShowVideoAd();
    void ShowRewardedAd();
    bool isRewardedLoaded() const { return rewardBasedVideo && rewardBasedVideo->isLoaded(); }

private:
    void onStart() override;
    void onDestroy() override;

    void RequestCustomBannerAd();
    void RequestStaticAd();
    void RequestVideoAd();
    void RequestAdmobRewardedAd();

    std::unique_ptr<engine::Banner> bannerView, customBannerView;
    std::unique_ptr<engine::Advert> interstitialStatic, interstitialVideo;
    /// The network's own.
    engine::Advert* rewardBasedVideo = nullptr;
};
