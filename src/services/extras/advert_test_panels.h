#pragma once

#include <span>
#include <string>

#include "engine/ui/label.h"
#include "services/ad_constants.h"
#include "services/adverts/plugin_call_backs_manager.h"

// Panels with which a developer drives adverts and analytics by hand. Without the advert object, their advert
// buttons do nothing.

class TESTING : public engine::Behaviour {
public:
    void nextScene() { stepScene(1); }
    void backScene() { stepScene(-1); }

    // Requests under the policy.
    void MoreGames();
    void OnMainMenuState();
    void HalfSummaryState();
    void OnRewardedState();
    void OnGameOverState();

    /// One network code, past the policy.
    void callAds(int adType);
    void CrossPromotionAd();
    void AdmobBannerShow();
    void AdmobBannerHide();
    void OtherBannerShow();
    void OtherBannerHide();
    void removeAds();

    void sendLevelAnalyticsOnStart();
    void sendLevelAnalyticsOnEnd();
    void addLevel() { ++anal; }

private:
    void onFrame() override;

    static void stepScene(int step);

    /// The level that the analytics buttons report.
    int anal = 1;
    bool exitPanelTakesKey_ = false;
};

class AdtestingButtons : public engine::Behaviour {
public:
    struct Entry {
        std::string_view caption;
        /// In shares of the screen.
        engine::Rect place;
        void (*action)();
    };

    static std::span<const Entry> entries();

private:
    void onStart() override;
};

/// A button that tells whether the video service is ready, and plays its skippable video.
class VideoServiceButton : public engine::Behaviour {
public:
    engine::Handle<engine::Label> caption;

    void press();

private:
    void onFrame() override;
};

/// Stands in for the real receiver: it only counts rewards, confirmed or not, on a label.
class PluginCallBackTest : public RewardReceiver {
public:
    /// A template's path.
    std::string noVideoDialog;
    engine::Handle<engine::Label> reward;

private:
    void onEnable() override;

    void GaveReward() override;
    void NoRewardedVideo() override;

    int val = PluginCallBacksManager::kRewardCoins;
};
