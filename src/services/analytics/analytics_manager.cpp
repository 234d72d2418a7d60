/*
 * Translates the game's happenings into named analytics events with at most one parameter each.
 * Most methods send at once and keep nothing. Stage progress, the version and the time spent also
 * use the preference store, either to avoid repeating an event or to add up over several runs.
 * Some events put a changing value, such as the version, into the parameter's key, so a change
 * there alters how the reports are grouped.
 */
#include "services/analytics/analytics_manager.h"

#include "engine/clock.h"
#include "engine/device/analytics.h"
#include "engine/device/device.h"
#include "engine/log.h"
#include "engine/storage/preferences.h"

using engine::sendAnalyticsEvent;

namespace {

// Indexed by the value of `levelState`, so the order must follow that enumeration; a new state
// needs a name here, or the lookup reads past the end.
constexpr const char* kLevelStateNames[] = {"LEVEL_STARTED", "LEVEL_ENDED", "HIGH_LEVEL_STARTED", "HIGH_LEVEL_ENDED",
                                            "OTHER_MODES"};
// Indexed by `rewardedstate` in the same way.
constexpr const char* kRewardedStateNames[] = {"FREE_COINS",   "EXTRA_LIFE", "POWER_INCREASE", "HEALTH_INCREASE",
                                               "UNLOCK_LEVEL", "NO_VIDEO",   "UNLOCK_PLAYER"};

constexpr std::string_view kVersionKey = "Version";
constexpr std::string_view kTimeSpentKey = "TimeSpend";
// Must stay in ascending order, since `timeBucket()` takes the first end above the time.
constexpr int kTimeBucketEndSeconds[] = {100, 200, 400, 800, 1600};

std::string version() {
    return engine::device().productVersion();
}

// The lower end belongs to the range and the upper does not: 99 gives "0-100", 100 gives
// "100-200", and 1600 or more gives "1600>".
std::string timeBucket(int seconds) {
    int start = 0;
    for (const int end : kTimeBucketEndSeconds) {
        if (seconds < end) return fmt::format("{}-{}", start, end);
        start = end;
    }
    return fmt::format("{}>", start);
}

}  // namespace

void AnalyticsManager::LevelStatus(levelState levelstate, int levelNumber) {
    using enum levelState;
    const char* name = kLevelStateNames[static_cast<int>(levelstate)];
    // Other modes have no guard, so each call is sent; level number 0 stands for the start and any
    // other for the end.
    if (levelstate == OTHER_MODES)
        return sendAnalyticsEvent("Levels", {{name, levelNumber == 0 ? "Started" : "Ended"}});

    const char* step = levelstate == LEVEL_STARTED || levelstate == HIGH_LEVEL_STARTED ? "Started" : "Ended";
    // One key per step and number, such as "StageStarted_3", limits each to a single event for as
    // long as the preferences last. Ordinary and high levels share these keys, so the same number
    // counts once across both.
    const std::string guard = fmt::format("Stage{}_{}", step, levelNumber);
    if (engine::prefs::getInt(guard) != 0) return;
    engine::log("Stage {}: {}", step, levelNumber);
    sendAnalyticsEvent("Levels", {{name, levelNumber}});
    engine::prefs::setInt(guard, 1);
}

// Sends the version only when it differs from the stored one, then stores it, so later starts with
// the same version are silent.
void AnalyticsManager::currentVersion() {
    if (engine::prefs::getString(kVersionKey) == version()) return;
    sendAnalyticsEvent("GameVersion", {{"Version", version()}});
    engine::prefs::setString(kVersionKey, version());
}

void AnalyticsManager::userTimeSpent() {
    // Adds this run's clock to the stored total, dropping the fraction: 350 stored and 75.9 on the
    // clock make 425, sent as "400-800".
    const int total = engine::prefs::getInt(kTimeSpentKey) + static_cast<int>(engine::unscaledTime());
    sendAnalyticsEvent("TimeSpent", {{"TimeSpent", timeBucket(total)}});
    engine::prefs::setInt(kTimeSpentKey, total);
    engine::prefs::save();
}

// Also sends the game start event, so a caller that uses this need not call `GameStartStatus()` as
// well.
void AnalyticsManager::AdsLoadStatus(const std::string& loc) {
    // The version is part of the key: version 1.4 would give "state_1.4", which keeps the results
    // of each version apart.
    sendAnalyticsEvent("AdsLoadStatus", {{"state_" + version(), loc}});
    GameStartStatus();
}

void AnalyticsManager::GameStartStatus() {
    sendAnalyticsEvent("GameStart", {{"State", "Started"}});
}

void AnalyticsManager::InternetConnection(bool check) {
    sendAnalyticsEvent("isInternet", {{"connected", check}});
}

void AnalyticsManager::languageSelect(const std::string& lang) {
    sendAnalyticsEvent("Language", {{"name", lang}});
}

void AnalyticsManager::MatchesWon() {
    sendAnalyticsEvent("MatchesWon", {{"WinCount", "win"}});
}

void AnalyticsManager::MatchesLoss() {
    sendAnalyticsEvent("MatchesLoss", {{"LossCount", "loss"}});
}

void AnalyticsManager::characterUnlock(int characterId) {
    sendAnalyticsEvent("characterUnlock", {{"Status", characterId}});
}

void AnalyticsManager::characterDeath(int levelId, int characterId) {
    // The level is the key and the character the value, both as text, so deaths are grouped by
    // level.
    sendAnalyticsEvent("characterDeathRatio", {{std::to_string(levelId), std::to_string(characterId)}});
}

void AnalyticsManager::adsServed(const std::string& adcompany) {
    // The key changes with the version here too, while the tag naming the advert is the value.
    sendAnalyticsEvent("AdServed", {{"Adtype (v_" + version() + ")", adcompany}});
}

void AnalyticsManager::otherads(int adcompany) {
    sendAnalyticsEvent("OtherAds", {{"Adtype", adcompany}});
}

void AnalyticsManager::rewarded_watch(rewardedstate gamestate) {
    sendAnalyticsEvent("rewarded_watch", {{"state", kRewardedStateNames[static_cast<int>(gamestate)]}});
}

void AnalyticsManager::HouseAdsNameEvent(const std::string& name) {
    sendAnalyticsEvent("HouseAds", {{"GameName", name}});
}

void AnalyticsManager::HouseAds_SpecificGameEvent_Click(const std::string& name, const std::string& input) {
    // The game's name serves as the key, so each game gets its own parameter under the one event.
    sendAnalyticsEvent("InHouseAd", {{name, input}});
}

void AnalyticsManager::InHouseLoadStatus(const std::string& loc) {
    sendAnalyticsEvent("InHouseLoadStatus", {{"state", loc}});
}

// This and the next two methods share one event and differ only in the value, which tells how the
// player left the dialog.
void AnalyticsManager::MoreGamesQuit() {
    sendAnalyticsEvent("AdOnGameEnd", {{"Status", "Quited"}});
}

void AnalyticsManager::MoreGamesCancel() {
    sendAnalyticsEvent("AdOnGameEnd", {{"Status", "Cancel"}});
}

void AnalyticsManager::MoreGamesMore() {
    sendAnalyticsEvent("AdOnGameEnd", {{"Status", "MoreGamesList"}});
}

void AnalyticsManager::moregames() {
    sendAnalyticsEvent("moregames");
}

void AnalyticsManager::rateus() {
    sendAnalyticsEvent("rateus");
}

// The three consent methods likewise share one event; reading the document is a value of its own
// and counts as neither answer.
void AnalyticsManager::PrivacyPolicyConsentYes() {
    sendAnalyticsEvent("PrivacyPolicy", {{"Consent", "Agree"}});
}

void AnalyticsManager::PrivacyPolicyConsentNo() {
    sendAnalyticsEvent("PrivacyPolicy", {{"Consent", "no"}});
}

void AnalyticsManager::PrivacyPolicyDocumentReading() {
    sendAnalyticsEvent("PrivacyPolicy", {{"Consent", "Policy"}});
}

void AnalyticsManager::inAppPurchaseAnalytics(const std::string& itemName, bool status) {
    // The item is the key and the outcome the value, so successes and failures of one item fall
    // under the same parameter.
    sendAnalyticsEvent("InAppPurchase", {{itemName, status}});
}

void AnalyticsManager::NeverAskAgainForRemoveAds() {
    // The blank at the end of the key is part of what is sent; removing it would start a separate
    // parameter.
    sendAnalyticsEvent("IAP-Panel", {{"NeverButton ", "Clicked"}});
}
