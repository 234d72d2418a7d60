/*
 * Common endings for the network adapters: reporting an advert, settling a reward and building log
 * handlers. The flags in `AdConstants` carry the state between showing a video and paying for it.
 */
#include "services/adverts/network_outcomes.h"

#include "engine/log.h"
#include "services/ad_constants.h"
#include "services/adverts/ad_controller.h"
#include "services/analytics/analytics_manager.h"

void reportAdvert(const std::string& tag) {
    AnalyticsManager::Instance().adsServed(tag);
}

void noteAdvertShown(const std::string& tag) {
    AdConstants::showAd = false;
    reportAdvert(tag);
}

bool settleOwedReward() {
    if (!AdConstants::isRewardedAd) return false;
    // Set before `GaveReward()`, since `PluginCallBacksManager` pays only while it is set.
    // Clearing the other flag stops a second event from paying again.
    AdConstants::sawRewardedAd = true;
    AdConstants::isRewardedAd = false;
    if (const auto controller = AdController::find()) controller->GaveReward();
    return true;
}

std::function<void()> logging(std::string line) {
    return [line] { engine::writeLogLine(line); };
}

std::function<void(const std::string&)> loggingError(std::string line) {
    return [line](const std::string& error) { engine::writeLogLine(line + error); };
}
