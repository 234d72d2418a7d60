#pragma once

#include <string_view>

#include "engine/clock.h"
#include "engine/scene/behaviour.h"
#include "services/adverts/advert_event.h"

class AdmobAdListener;
class FacebookAdListener;
class TamselAdListener;

/// Decides whether a request for an advert is served, and by which network. It lasts for the run, on one object with
/// the networks' adapters. Screens reach it through `services/adverts.h`.
class AdController : public engine::Behaviour {
public:
    /// A network has confirmed a rewarded video.
    static inline AdvertEvent gaveRewardMethod;
    /// A rewarded video was asked for and there is none.
    static inline AdvertEvent noRewardedVideoMethod;

    /// Empty until the start-up scene has made it.
    static engine::Handle<AdController> find();

    /// The scene's anchor that matches the banner's position.
    engine::Handle<engine::Object> bannerType;

    /// Serves `AdConstants::currentState` under the policy.
    void ChangeState();
    /// Tries the codes of a sequence such as "6+5+21" until one of them shows an advert.
    void DecideandCallAd(std::string_view sequence);
    /// One network code, whatever the policy says.
    void ShowAd(int code);
    void ShowMoreGames();

    bool isRewardedVideoAvailable() const;
    void NoRewardedAdAvailable();
    void GaveReward();

    // The first network's standard banner and its centred one.
    void RequestBannerAd();
    void ShowBannerAd();
    void HideBannerAd();
    void showNativeBannerAd();
    void hideNativeBannerAd();
    // The second network's banner.
    void ShowOtherBannerAd();
    void LoadOtherBannerAd() { ShowOtherBannerAd(); }
    void HideOtherBannerAd();

    void backButtonClicked();

    /// Tells the handler whether the page of the setting "connectivityAddress" can be had.
    static engine::Routine checkInternetFile(std::function<void(bool)> handler);

private:
    void onCreate() override;
    void onStart() override;
    void onBackground(bool inBackground) override;

    /// Reports the refusal if the request comes too soon after a resume, or before the first match.
    bool passesGates() const;
    void serveEvery(int count, int& counter, std::string_view sequence);

    /// When the game last came to the foreground.
    engine::LocalTime oldDate;
    engine::Handle<TamselAdListener> tamselAds;
    engine::Handle<AdmobAdListener> admobAds;
    engine::Handle<FacebookAdListener> fbAds;
};
