/*
 * Turns the request left in AdConstants::currentState into calls on the network adapters that sit
 * on the same object. ChangeState filters it through the advert switch, the delay after a resume
 * and the wait for a first match, and for some states through a counter. DecideandCallAd then
 * walks a sequence of network codes for as long as the shared showAd flag stays set. The outcome
 * of a rewarded video goes out through two static events.
 */
#include "services/adverts/ad_controller.h"

#include <ranges>

#include "engine/device/device.h"
#include "engine/device/web.h"
#include "engine/log.h"
#include "engine/scene/scene.h"
#include "engine/settings.h"
#include "services/ad_constants.h"
#include "services/adverts/adload_plist_json_data.h"
#include "services/adverts/admob_ad_listener.h"
#include "services/adverts/facebook_ad_listener.h"
#include "services/adverts/network_outcomes.h"
#include "services/adverts/tamsel_ad_listener.h"
#include "services/promotion/popup_view.h"
#include "services/store_links.h"
#include "state/tags.h"
#include "state/template_paths.h"

namespace {

using enum AdConstants::States;

/// The tokens of a network sequence. Any other number does nothing.
enum NetworkCode {
    kSwitchedOff = 0,
    kFirstNetworkInterstitial = 1,
    kSecondNetworkInterstitial = 2,
    kFirstNetworkVideo = 5,
    kVideoServiceVideo = 6,
    kVideoServiceRewarded = 9,
    kFirstNetworkRewarded = 10,
    kSecondNetworkRewarded = 11,
    // The last two codes call no network. Placed at the end of a sequence, they run only if showAd
    // is still set by then.
    kNoRewardedVideoLeft = 20,
    kNoAdvertLeft = 21,
};

enum MoreGamesAction { kAccountPage = 1, kPromotedGame = 2, kAdvertOrAccountPage = 3 };

bool areBannersAllowed() {
    return AdConstants::shouldDisplayAds() && AdConstants::shouldBannerShowInMatch == 1;
}

}  // namespace

engine::Handle<AdController> AdController::find() {
    return engine::findByTag<AdController>(tags::kAdverts);
}

void AdController::onCreate() {
    object().keepAcrossScenes();
    object().children().at(0)->setActive(false);
    engine::openUnder(templates::kPushNotification, object());
    // ShowAd and the banner methods rely on these three handles, so the adapters must be on this
    // object.
    tamselAds = object().get<TamselAdListener>();
    admobAds = object().get<AdmobAdListener>();
    fbAds = object().get<FacebookAdListener>();
}

void AdController::onStart() {
    engine::device().keepScreenAwake();
    // Records the start as if it were a resume, so the advert delay also covers the first seconds
    // of the run.
    onBackground(false);
}

void AdController::onBackground(bool inBackground) {
    if (!inBackground) oldDate = engine::localTime();
}

void AdController::ChangeState() {
    using C = AdConstants;
    const C::States state = C::currentState;
    // Checked before any flag is touched: without a ready video, showAd and isRewardedAd keep
    // their values and the event is raised at once.
    if (state == OnRewarded && !isRewardedVideoAvailable()) return NoRewardedAdAvailable();
    // These two skip the advert switch and the gates, so a rewarded video can still be had after
    // adverts were turned off.
    const bool askedForByPlayer = state == OnMoreGames || state == OnRewarded;
    if (!askedForByPlayer && !C::shouldDisplayAds()) return;

    C::showAd = true;
    // Reaching a summary ends the wait for a first match. This must come before passesGates, or
    // the wait would refuse this very request.
    if (state == OnGameOver || state == OnHalfSummaryMenu) C::adAfterPlay = 0;
    // A request refused here is not counted, since the counters move only in serveEvery.
    if (!askedForByPlayer && !passesGates()) return;

    switch (state) {
        case OnGameOver: return serveEvery(C::gameovercount, C::gameovercount_local, C::onGameoverValues);
        case OnPlaying: return serveEvery(C::onplayingcount, C::onplayingcount_local, C::onPlayingValues);
        case OnBecomeActive:
            return serveEvery(C::onbecomeactivecount, C::onbecomeactivecount_local, C::onBecomeActiveValues);
        case OnPause: return serveEvery(C::pausemenucount, C::pausemenucount_local, C::onPauseValues);
        case OnMainMenu: return serveEvery(C::mainmenucount, C::mainmenucount_local, C::onMainMenuValues);
        case OnMoreGames: return ShowMoreGames();
        // This state has no counter, so each request that passes the gates walks its sequence.
        case OnHalfSummaryMenu: return DecideandCallAd(C::onHalfSummaryMenuValues);
        // The flag is set before the walk because kNoRewardedVideoLeft acts only while a reward is
        // owed.
        case OnRewarded: C::isRewardedAd = true; return DecideandCallAd(C::onRewardedValues);
        case Default: return;
    }
}

bool AdController::passesGates() const {
    const std::chrono::duration<double> sinceResume = engine::localTime() - oldDate;
    // With a delay of 5, a request 3 seconds after a resume is refused and one at 5 seconds passes
    // this half of the test.
    if (sinceResume.count() >= AdConstants::timeToDelayAds && AdConstants::adAfterPlay == 0) return true;

    const bool waitsForMatch = AdConstants::adAfterPlay == 1;
    engine::writeLogLine(waitsForMatch ? "ad after play called" : "ad not served due to time delay");
    reportAdvert(waitsForMatch ? "NOT-SERVED:AAP" : "NOT-SERVED:TD");
    return false;
}

void AdController::serveEvery(int count, int& counter, std::string_view sequence) {
    // The order of the test matters: a count of 0 stops it before the counter moves and before the
    // division. With a count of 3, the requests 3, 6 and 9 are served.
    if (count >= 1 && ++counter % count == 0) DecideandCallAd(sequence);
}

void AdController::DecideandCallAd(std::string_view sequence) {
    // For "6+5+21" the video service is tried first, then the first network's video, then the
    // report that no advert is left. The flag is read again before each token, because the
    // previous code may have cleared it. A token that does not parse as a number is skipped.
    for (const auto token : std::views::split(sequence, '+')) {
        if (!AdConstants::showAd) return;
        if (const auto code = parseWholeNumber({token.begin(), token.end()})) ShowAd(*code);
    }
}

void AdController::ShowAd(int code) {
    engine::log("ad Case {}", code);
    switch (code) {
        case kSwitchedOff: return reportAdvert("CASE-OFF");
        case kFirstNetworkInterstitial: return admobAds->ShowStaticAd();
        case kSecondNetworkInterstitial: return fbAds->ShowStaticAd();
        case kFirstNetworkVideo: return admobAds->ShowVideoAd();
        case kVideoServiceVideo: return tamselAds->ShowVideoAd();
        case kVideoServiceRewarded: return tamselAds->ShowRewardedVideoAd();
        case kFirstNetworkRewarded: return admobAds->ShowRewardedAd();
        case kSecondNetworkRewarded: return fbAds->ShowRewardedVideo();
        case kNoRewardedVideoLeft:
            // Does nothing unless a reward is owed. Otherwise clearing showAd also ends the walk,
            // so codes after this one are not tried.
            if (!AdConstants::isRewardedAd) return;
            AdConstants::isRewardedAd = AdConstants::showAd = false;
            return NoRewardedAdAvailable();
        case kNoAdvertLeft:
            return reportAdvert(AdloadPlistJsonData::isInternetConnected ? "NO-ADS-True" : "NO-ADS-False");
    }
}

void AdController::ShowMoreGames() {
    const int action = AdConstants::moreGamesPreferenceItem;
    if (action == kAdvertOrAccountPage && AdConstants::shouldDisplayAds()) {
        // The request goes round again as a game-over one. It therefore has to pass the resume
        // delay and counts towards gameovercount, so a click may bring no advert. With adverts
        // off, the same action opens the account page instead.
        AdConstants::currentState = OnGameOver;
        ChangeState();
    } else if (action == kAdvertOrAccountPage || action == kAccountPage) {
        links::openPolicyLink(AdConstants::developerAccountLink);
    } else if (action == kPromotedGame) {
        links::openPolicyLink(AdConstants::promotedGameLink);
    }
}

// One ready source out of three is enough; which of them plays depends on the order in
// onRewardedValues.
bool AdController::isRewardedVideoAvailable() const {
    return engine::VideoService::get().isReady(AdConstants::tamselRewardedVideoID) || admobAds->isRewardedLoaded() ||
           fbAds->isRewardedLoaded;
}

void AdController::NoRewardedAdAvailable() {
    reportAdvert("NO-REWARDED");
    noRewardedVideoMethod.raise();
}

void AdController::GaveReward() {
    gaveRewardMethod.raise();
    // Cleared last, so the flag is still readable while the event is raised.
    AdConstants::sawRewardedAd = false;
}

void AdController::RequestBannerAd() {
    admobAds->RequestBannerAd();
}

void AdController::ShowBannerAd() {
    if (areBannersAllowed()) admobAds->ShowBannerAd();
}

void AdController::HideBannerAd() {
    admobAds->HideBannerAd();
}

void AdController::showNativeBannerAd() {
    if (areBannersAllowed()) admobAds->ShowCustomBannerAd();
}

// Not gated like showing: a banner that was up when adverts were removed must still go.
void AdController::hideNativeBannerAd() {
    admobAds->HideCustomBannerAd();
}

void AdController::ShowOtherBannerAd() {
    if (areBannersAllowed()) fbAds->ShowBannerAd();
}

void AdController::HideOtherBannerAd() {
    fbAds->HideBannerAd();
}

void AdController::backButtonClicked() {
    // The exit panel is optional on this object; without it the button does nothing here.
    if (const auto exitPopUp = object().get<PopupView>()) exitPopUp->backButtonClicked();
}

engine::Routine AdController::checkInternetFile(std::function<void(bool)> handler) {
    const auto www = engine::Web::get().download(engine::settings::text("connectivityAddress"));
    // The lambda borrows www, which lives in the routine's frame until the wait is over. The
    // handler is called once after that, and any download error counts as no connection.
    co_await engine::until([&www] { return www->isDone(); });
    handler(www->error().empty());
}
