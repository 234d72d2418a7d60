/*
 * Wires developer buttons to adverts and level analytics, along two routes. Calls to
 * adverts::request name a moment in the game and leave the choice of advert to the policy, while
 * showPastPolicy hands a network code straight to the advert controller. The table of entries
 * pairs captions and places with such calls, and TESTING offers similar ones as methods. The
 * remaining classes watch the outcome: one polls a video service for readiness, the other shows
 * rewards on a label.
 */
#include "services/extras/advert_test_panels.h"

#include "engine/input/input.h"
#include "engine/log.h"
#include "engine/scene/scene.h"
#include "services/adverts.h"
#include "services/adverts/ad_controller.h"
#include "services/adverts/tamsel_ad_listener.h"
#include "services/analytics/analytics_manager.h"
#include "services/promotion/popup_view.h"
#include "state/tags.h"

namespace {

using enum AdConstants::States;

/// No network answers to it.
constexpr int kCrossPromotionCode = 50;

// The state is set before the call, so that it is already current while ShowAd runs. Without a
// controller the state stays as it was.
void showPastPolicy(AdConstants::States state, int code) {
    const auto controller = AdController::find();
    if (!controller) return;
    AdConstants::currentState = state;
    controller->ShowAd(code);
}

// Heights leave a gap of 0.025 between rows: a tall button at 0.05 ends at 0.2 and the next starts
// at 0.225; a low one at 0.5 ends at 0.575 and the next starts at 0.6.
constexpr engine::Vec2 kTall{0.35f, 0.15f};
constexpr engine::Vec2 kLow{0.35f, 0.075f};

// The lambdas capture nothing, so they convert to the plain function pointers that the entry
// holds.
constexpr AdtestingButtons::Entry kEntries[] = {
    {"Show\nBanner", {{0.1f, 0.05f}, kTall}, adverts::showBanner},
    {"Hide\nBanner", {{0.1f, 0.225f}, kTall}, adverts::hideBanner},
    {"Show\nVideo", {{0.1f, 0.4f}, kTall}, [] { showPastPolicy(OnGameOver, 2); }},
    {"Show\nAdmob Interstitial", {{0.1f, 0.575f}, kTall}, [] { showPastPolicy(OnGameOver, 1); }},
    {"Show\nTamsel Video", {{0.1f, 0.75f}, kTall}, [] { showPastPolicy(OnGameOver, 3); }},
    {"Show\nTamsel Reward", {{0.55f, 0.05f}, kTall}, [] { showPastPolicy(OnGameOver, 9); }},
    {"Show\nAdmob Reward", {{0.55f, 0.225f}, kTall}, [] { showPastPolicy(OnGameOver, 12); }},
    {"MainMenu", {{0.55f, 0.4f}, kLow}, [] { adverts::request(OnMainMenu); }},
    {"PauseMenu", {{0.55f, 0.5f}, kLow}, [] { adverts::request(OnPause); }},
    {"GameOver", {{0.55f, 0.6f}, kLow}, [] { adverts::request(OnGameOver); }},
    {"Rewarded", {{0.55f, 0.7f}, kLow}, [] { adverts::request(OnRewarded); }},
};

}  // namespace

void TESTING::onFrame() {
    // An open exit panel takes the key itself, and must not be opened again by the same release.
    if (engine::wasKeyPressed(engine::Key::Escape)) {
        // Decided at the press, because the panel may have closed by the time of the release.
        exitPanelTakesKey_ = PopupView::pop && PopupView::pop->crossPromotionWidget->isActive();
    }
    if (engine::wasKeyReleased(engine::Key::Escape) && !exitPanelTakesKey_) adverts::backButtonClicked();
}

void TESTING::stepScene(int step) {
    const int index = engine::currentSceneIndex() + step;
    // Steps off either end are ignored: with three scenes, a step of 1 from index 2 gives 3, which
    // loads nothing.
    if (index >= 0 && index < std::ssize(engine::sceneNames())) engine::loadScene(index);
}

void TESTING::MoreGames() {
    adverts::request(OnMoreGames);
}

void TESTING::OnMainMenuState() {
    adverts::request(OnMainMenu);
}

void TESTING::HalfSummaryState() {
    adverts::request(OnHalfSummaryMenu);
}

void TESTING::OnRewardedState() {
    adverts::request(OnRewarded);
}

void TESTING::OnGameOverState() {
    adverts::request(OnGameOver);
}

void TESTING::callAds(int adType) {
    // Runs under the main menu state, whereas the buttons in the table use the game over state.
    showPastPolicy(OnMainMenu, adType);
}

void TESTING::CrossPromotionAd() {
    callAds(kCrossPromotionCode);
}

void TESTING::AdmobBannerShow() {
    adverts::showBanner();
}

void TESTING::AdmobBannerHide() {
    adverts::hideBanner();
}

void TESTING::OtherBannerShow() {
    if (const auto controller = AdController::find()) controller->ShowOtherBannerAd();
}

void TESTING::OtherBannerHide() {
    if (const auto controller = AdController::find()) controller->HideOtherBannerAd();
}

void TESTING::removeAds() {
    engine::log("remove Ads");
    AdConstants::disableAds();
}

void TESTING::sendLevelAnalyticsOnStart() {
    AnalyticsManager::Instance().LevelStatus(AnalyticsManager::levelState::LEVEL_STARTED, anal);
}

void TESTING::sendLevelAnalyticsOnEnd() {
    // The number moves on only after it is reported: start and end both send 1, then the next pair
    // sends 2.
    AnalyticsManager::Instance().LevelStatus(AnalyticsManager::levelState::LEVEL_ENDED, anal++);
}

std::span<const AdtestingButtons::Entry> AdtestingButtons::entries() {
    return kEntries;
}

void AdtestingButtons::onStart() {
    adverts::request(OnBecomeActive);
}

void VideoServiceButton::onFrame() {
    caption->setLiteral(engine::VideoService::get().isReady(AdConstants::tamselVideoID) ? "Show Ad" : "Waiting...");
}

void VideoServiceButton::press() {
    // Goes to the listener on the controller's own object, not through ShowAd, so that object must
    // carry one.
    if (const auto controller = AdController::find()) controller->object().get<TamselAdListener>()->ShowVideoAd();
}

void PluginCallBackTest::onEnable() {
    // Cleared before the base class is enabled, so that text set during that call is not wiped.
    reward->setLiteral("");
    RewardReceiver::onEnable();
}

void PluginCallBackTest::GaveReward() {
    engine::log("Gave Rewards");
    val += PluginCallBacksManager::kRewardCoins;
    reward->setLiteral(fmt::format("reward: {}", val));
    AdConstants::sawRewardedAd = false;
}

void PluginCallBackTest::NoRewardedVideo() {
    engine::log("No Rewards");
    // The tag search keeps a second dialog from opening over one already up, provided the
    // template's object bears that tag.
    if (!engine::findByTag(tags::kNoAdsAlert)) engine::open(noVideoDialog);
}
