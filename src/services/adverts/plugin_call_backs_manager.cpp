/*
 * Receives the outcome of rewarded videos from the controller's two events and turns it into
 * coins, a world map team or a notice to the player. `settleOwedReward()` sets
 * `AdConstants::sawRewardedAd`, and the payment here uses it up. What is paid depends on
 * `GameConstants::rewardCurrentState`, which has to be set before the video's reward arrives.
 */
#include "services/adverts/plugin_call_backs_manager.h"

#include <utility>

#include "career/world_map/world_map_link.h"
#include "engine/log.h"
#include "services/ad_constants.h"
#include "services/adverts/ad_controller.h"
#include "services/analytics/analytics_manager.h"
#include "shell/no_video_alert_dialog_manager.h"
#include "shell/purchases.h"
#include "state/game_constants.h"

using enum AnalyticsManager::rewardedstate;

void RewardReceiver::onEnable() {
    AdController::gaveRewardMethod.add(*this, &RewardReceiver::GaveReward);
    AdController::noRewardedVideoMethod.add(*this, &RewardReceiver::NoRewardedVideo);
}

void RewardReceiver::onDisable() {
    // Removal goes by receiver, so it drops whatever handlers this object has in the event.
    AdController::gaveRewardMethod.remove(*this);
    AdController::noRewardedVideoMethod.remove(*this);
}

void PluginCallBacksManager::onEnable() {
    engine::log("awaked");
    object().keepAcrossScenes();
    // The override replaces the base's version, so without this call the object would hear of no
    // rewards.
    RewardReceiver::onEnable();
}

void PluginCallBacksManager::GaveReward() {
    engine::log("Reward for User");
    // Reads and clears the flag in one step, so one watched video is paid once even if the event
    // is raised again.
    if (!std::exchange(AdConstants::sawRewardedAd, false)) return;

    if (GameConstants::rewardCurrentState == GameConstants::AdRewardStates::MapLevel) {
        AnalyticsManager::Instance().rewarded_watch(UNLOCK_LEVEL);
        engine::log("Video completed: Unlock Level");
        unlockNextWorldMapTeam();
        hideWorldMapVideoMarker();
    } else {
        creditCoins(kRewardCoins);
        AnalyticsManager::Instance().rewarded_watch(FREE_COINS);
    }
    // Back to the default, so that a later video does not unlock another team unless it was asked
    // for on the map.
    GameConstants::rewardCurrentState = GameConstants::AdRewardStates::FREECOINS;
}

void PluginCallBacksManager::NoRewardedVideo() {
    engine::log("No Rewarded Video");
    NoVideoAlertDialogManager::show("No video ad available at this time.");
    AnalyticsManager::Instance().rewarded_watch(NO_VIDEO);
}

void PluginCallBacksManager::MatchesWon() {
    AnalyticsManager::Instance().MatchesWon();
}

void PluginCallBacksManager::MatchesLoss() {
    AnalyticsManager::Instance().MatchesLoss();
}
