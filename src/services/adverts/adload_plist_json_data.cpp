/*
 * Loads the advert policy at start-up and spreads it over AdConstants. The text comes from a
 * download or, if that fails, takes too long or cannot be read, from a local copy. Both ways meet
 * in loadfromJson, which stores the result and schedules KeysAssignment; that copies the fields
 * and schedules PreGameDialogs, which opens the advert controller and leaves for the next scene.
 * The controller is thus opened only once the policy is in place.
 */
#include "services/adverts/adload_plist_json_data.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/scene/scene.h"
#include "services/ad_constants.h"
#include "services/analytics/analytics_manager.h"
#include "state/template_paths.h"

namespace {

constexpr float kAssignAfterSeconds = 0.5f;
constexpr float kLeaveAfterLocalSeconds = 2;
constexpr float kLeaveAfterDownloadSeconds = 1;

// Text that is not a number becomes 0 and so still yields a usable setting.
int wholeNumber(std::string_view text) {
    return parseWholeNumber(text).value_or(0);
}

// A negative count becomes 0, which serveEvery treats as never.
int count(std::string_view text) {
    return std::max(wholeNumber(text), 0);
}

}  // namespace

void AdloadPlistJsonData::onStart() {
    if (isLocalJson) {
        useLocalCopy();
        engine::log("local fetching");
    } else {
        www = engine::Web::get().download(androidLinkJson);
        run(GetServerJson());
    }
}

engine::Routine AdloadPlistJsonData::GetServerJson() {
    callEvery(1, 1, &AdloadPlistJsonData::timer);
    // Ends with the answer or the time limit, whichever comes first.
    co_await engine::until([this] { return www->isDone() || loadTimer > timeToWieghtForLoading; });

    // Dropped when this routine ends, so a late answer changes nothing.
    const auto download = std::move(www);
    // Asked again because the wait may have ended by the time limit; the error and the text are
    // read only after an answer.
    const bool answered = download->isDone();
    isInternetConnected = answered && download->error().empty();
    if (!answered) engine::log("loaded 100%");
    if (answered && !isInternetConnected) engine::log("cannot download the advert policy: {}", download->error());

    // An answer that is not a readable policy also falls back to the local copy, while
    // isInternetConnected stays true.
    if (isInternetConnected && loadfromJson(download->text())) {
        adstate = "ONLINE";
    } else {
        useLocalCopy();
    }
}

void AdloadPlistJsonData::useLocalCopy() {
    adstate = "LOCAL";
    if (loadfromJson(jsonfile)) return;
    engine::log("cannot read the local advert policy");
    // Last resort to keep the start-up going: without a successful read nothing schedules
    // KeysAssignment, and so nothing leaves this scene.
    loadfromJson("{}");
}

// On failure adsObject is unchanged and nothing is scheduled, so the caller can try another text.
bool AdloadPlistJsonData::loadfromJson(std::string_view json) {
    const std::optional<Ads> read = Ads::read(json);
    if (!read) return false;
    adsObject = *read;
    callAfter(kAssignAfterSeconds, &AdloadPlistJsonData::KeysAssignment);
    return true;
}

void AdloadPlistJsonData::KeysAssignment() {
    AssignAdsKeys();
    AssignAdsPriority();
    AssignGameSpecs();
    AssignAdsSpecs();
    // The delay depends on the isLocalJson setting, not on where the text came from. After a
    // failed download the local copy still waits 1 second here, which makes 1.5 from reading to
    // leaving.
    callAfter(isLocalJson ? kLeaveAfterLocalSeconds : kLeaveAfterDownloadSeconds, &AdloadPlistJsonData::PreGameDialogs);
    engine::log("state: {}", adstate);
}

void AdloadPlistJsonData::AssignAdsKeys() const {
    AdConstants::admobAppID = adsObject.admobAppID;
    AdConstants::admobBanner = adsObject.admobBanner;
    AdConstants::admobStatic = adsObject.admobStatic;
    AdConstants::admobVideo = adsObject.admobVideo;
    AdConstants::admobRewarded = adsObject.admobRewarded;
    AdConstants::tamselAppID = adsObject.tamsel_app_id;
    // These two names are fixed and not read from the policy; isRewardedVideoAvailable asks for
    // the second.
    AdConstants::tamselVideoID = "video";
    AdConstants::tamselRewardedVideoID = "rewardedVideo";
    AdConstants::fbBannerID = adsObject.fbBanner;
    AdConstants::fbInterstitial = adsObject.fbInterstitial;
    AdConstants::fbRewardedID = adsObject.fbRewarded;
}

void AdloadPlistJsonData::AssignAdsPriority() const {
    AdConstants::onBecomeActiveValues = adsObject.onBecomeActive;
    AdConstants::onGameoverValues = adsObject.onGameover;
    AdConstants::onHalfSummaryMenuValues = adsObject.onHalfSummaryMenu;
    AdConstants::onMainMenuValues = adsObject.onMainMenu;
    AdConstants::onPauseValues = adsObject.onPauseMenu;
    AdConstants::onPlayingValues = adsObject.onPlaying;
    AdConstants::onRewardedValues = adsObject.onRewarded;
    // Only the first character counts, so "3" and "3+1" both give 3. Taking it with substr is also
    // valid on empty text.
    AdConstants::moreGamesPreferenceItem = wholeNumber(adsObject.onMoreGames.substr(0, 1));
}

void AdloadPlistJsonData::AssignGameSpecs() const {
    AdConstants::packageName = adsObject.appLink;
    AdConstants::developerAccountLink = adsObject.accountLink;
    AdConstants::promotedGameLink = adsObject.promotedAppLink;
}

void AdloadPlistJsonData::AssignAdsSpecs() const {
    AdConstants::adAfterPlay = wholeNumber(adsObject.adAfterPlay);
    // Whole seconds only. Unreadable text gives 0, which means no delay, and not the default of 5.
    AdConstants::timeToDelayAds = static_cast<float>(wholeNumber(adsObject.TimetoDelayAdinSeconds));
    AdConstants::shouldBannerShowInMatch = wholeNumber(adsObject.shouldbanneradshowinmatch);
    AdConstants::mainmenucount = count(adsObject.mainmenucount);
    AdConstants::gameovercount = count(adsObject.gameovercount);
    AdConstants::pausemenucount = count(adsObject.pausemenucount);
    AdConstants::onbecomeactivecount = count(adsObject.onbecomeactivecount);
    AdConstants::onplayingcount = count(adsObject.onplayingcount);
}

void AdloadPlistJsonData::PreGameDialogs() {
    // Opened before the scene changes, which it survives because AdController::onCreate keeps its
    // object across scenes.
    engine::open(templates::kAdController);
    AnalyticsManager::Instance().AdsLoadStatus(adstate);
    const std::vector<std::string> buildOrder = engine::sceneNames();
    const int next = engine::currentSceneIndex() + 1;
    // The last scene has no successor: of 4 scenes, index 0 leads to 1, while index 3 gives 4 and
    // loads nothing.
    if (next < std::ssize(buildOrder)) engine::loadSceneInBackground(buildOrder[next]);
}
