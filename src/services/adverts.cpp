/*
 * Looks up the advert controller on each call, so screens can call these functions before it
 * exists.
 */
#include "services/adverts.h"

#include "services/adverts/ad_controller.h"
#include "services/promotion/popup_view.h"
#include "state/controller_script.h"

namespace adverts {

void request(AdConstants::States state) {
    const auto controller = AdController::find();
    if (!controller) return;
    // Set first, because ChangeState takes its request from here.
    AdConstants::currentState = state;
    controller->ChangeState();
}

void requestRewardedVideo(GameConstants::AdRewardStates from) {
    // Stored before the request, as ChangeState can report a missing video before it returns.
    GameConstants::rewardCurrentState = from;
    request(AdConstants::States::OnRewarded);
}

void showBanner() {
    if (const auto controller = AdController::find()) controller->ShowBannerAd();
}

void hideBanner() {
    if (const auto controller = AdController::find()) controller->HideBannerAd();
}

void backButtonClicked() {
    if (const auto controller = AdController::find()) controller->backButtonClicked();
}

void offerRating() {
    // Without a pop-up nothing is recorded, so the offer can still come later.
    if (!PopupView::pop) return;
    PopupView::pop->OnRatePopUp();
    ControllerScript::userHasRatedApp();
}

}  // namespace adverts
