/*
 * Keeps the highest world map level reached in each of two ranges and sends an event when one of
 * them rises. `InitalCalls()` has to run before `UpdateAnalytics()`; otherwise the maxima start at
 * 0 and levels reached earlier count as new.
 */
#include "services/analytics/analytic_constants.h"

#include "engine/device/analytics.h"
#include "engine/storage/preferences.h"
#include "state/game_constants.h"

namespace {

constexpr int kFirstHighLevel = 6;
constexpr std::string_view kMaximumKey = "MaximumLevelPlayed";
/// The blank at the end is part of the stored key.
constexpr std::string_view kInitialMaximumKey = "initialMaximumLevelPlayed ";

}  // namespace

void AnalyticConstants::InitalCalls() {
    MaximumLevelPlayed = getMaximumLevelPlayed();
    initialMaximumLevelPlayed = getinitialMaximumLevelPlayed();
}

// Levels up to 5 use the initial maximum, those from 6 the other. With a maximum of 6, level 7 is
// sent as "levelHigh" and a second 7 is not; level 3 is compared with the initial maximum only.
void AnalyticConstants::UpdateAnalytics() {
    const int level = GameConstants::MapLevelNo;
    const bool high = level >= kFirstHighLevel;
    int& maximum = high ? MaximumLevelPlayed : initialMaximumLevelPlayed;
    if (level <= maximum) return;
    maximum = level;
    engine::sendAnalyticsEvent("LevelNumber", {{high ? "levelHigh" : "level", level}});
}

int AnalyticConstants::getMaximumLevelPlayed() {
    return engine::prefs::getInt(kMaximumKey);
}

int AnalyticConstants::getinitialMaximumLevelPlayed() {
    return engine::prefs::getInt(kInitialMaximumKey);
}

void AnalyticConstants::saveMaximumLevelPlayed(int num) {
    engine::prefs::setInt(kMaximumKey, num);
}

void AnalyticConstants::saveinitialMaximumLevelPlayed(int num) {
    engine::prefs::setInt(kInitialMaximumKey, num);
}
