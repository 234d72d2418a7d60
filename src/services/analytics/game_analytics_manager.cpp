/*
 * Keeps two stored integers, one for having played a match and one for having completed one, where
 * 0 means not yet and 1 means done. Setters save at once, so a later crash does not lose the mark.
 */
#include "services/analytics/game_analytics_manager.h"

#include "engine/log.h"
#include "engine/storage/preferences.h"

namespace prefs = engine::prefs;

namespace {

// Saved data is found under these exact spellings; a corrected key would no longer read the values
// already stored.
constexpr std::string_view kPlayedKey = "isUserPlayingMatchFirstTime";
constexpr std::string_view kCompletedKey = "isUserCompleteingMatchFirstTime";

}  // namespace

bool GameAnalyticsManager::isUserPlayingFirstTime() const {
    return prefs::getInt(kPlayedKey) == 0;
}

void GameAnalyticsManager::userPlayingFirstTime() {
    prefs::setInt(kPlayedKey, 1);
    prefs::save();
}

bool GameAnalyticsManager::isUserCompleteingMatchFirstTime() const {
    return prefs::getInt(kCompletedKey) == 0;
}

void GameAnalyticsManager::userCompleteingMatchFirstTime() {
    prefs::setInt(kCompletedKey, 1);
    prefs::save();
}

void GameAnalyticsManager::resetUserPlayingFirstTime() {
    prefs::setInt(kPlayedKey, 0);
    prefs::setInt(kCompletedKey, 0);
    prefs::save();
}

void GameAnalyticsManager::onQuit() {
    engine::log("///////////////////////applicaton quit called.");
    // Quitting marks the player as having played, unless an earlier call did, so the next launch
    // is not a first one.
    if (isUserPlayingFirstTime()) userPlayingFirstTime();
}
