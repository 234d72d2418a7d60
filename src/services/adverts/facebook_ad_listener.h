#pragma once

#include <memory>

#include "engine/device/advert_networks.h"
#include "engine/scene/behaviour.h"

/// The adapter of the second network. It keeps an interstitial and a rewarded video loaded; the video pays when it is
/// closed, however much of it was watched.
class FacebookAdListener : public engine::Behaviour {
public:
    enum class RewardedAdState { DEFAULT, LOADING, LOADED, SHOWN, FAILED };

    /// Where this network's banners go.
    static constexpr engine::Vec2 kBannerOffset{0, 100};

    bool isRewardedLoaded = false;

    void ShowStaticAd();
    void ShowRewardedVideo();

    /// It takes two calls to see the banner: the first makes it, the second loads it.
    void ShowBannerAd();
    void HideBannerAd() { adView.reset(); }

private:
    void onCreate() override { LoadStaticAd(); }
    void onStart() override { LoadRewardedVideo(); }

    void LoadStaticAd();
    void LoadRewardedVideo();
    void rewardedVideoLoaded();
    void rewardedVideoClosed();
    void RequestBannerAd();

    std::unique_ptr<engine::Banner> adView;
    std::unique_ptr<engine::Advert> interstitialAd, rewardedVideoAd;
    bool isLoaded = false;
    bool didClose = false;
    RewardedAdState state = RewardedAdState::DEFAULT;
};
