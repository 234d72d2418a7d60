/*
 * Runs the exit panel and two system pop-ups. At the start it fills the panel with the widget of
 * the chosen brand slot or a placeholder. The back button toggles the panel, with the clock
 * stopped while it is up. Pop-up answers come later through whileRunning, and a refusal of the
 * more-games question also closes an open panel.
 */
#include "services/promotion/popup_view.h"

#include <utility>

#include "engine/clock.h"
#include "engine/frame.h"
#include "engine/log.h"
#include "engine/scene/scene.h"
#include "services/adverts.h"
#include "services/analytics/analytics_manager.h"
#include "services/store_links.h"
#include "state/controller_script.h"
#include "state/template_paths.h"

void PopupView::onStart() {
    pop = this;
    gameLink = links::storePageAddress(AdConstants::packageName);

    const std::array widgets{brandSlot1Widget, brandSlot2Widget, brandSlot3Widget, brandSlot4Widget};
    const int slot = static_cast<int>(state);
    // Slots count from 1 and the array from 0, so BRAND_SLOT_3 takes widgets[2]. NONE, which is 0,
    // and slots 5 and 6 have no widget and get the placeholder.
    if (slot >= 1 && slot <= std::ssize(widgets)) {
        widgets[slot - 1]->setActive(true);
    } else {
        engine::openUnder(templates::kNoPromotion, *cpParent);
    }
}

std::function<void(PopupView::Answer)> PopupView::whileRunning(void (PopupView::*handler)(Answer)) {
    // Captures a handle instead of the bare pointer, since the player may answer after this object
    // has gone.
    return [self = engine::Handle<PopupView>(this), handler](Answer answer) {
        if (self && self->isRunning()) std::invoke(handler, *self, answer);
    };
}

void PopupView::OnRatePopUp() {
    engine::PopUps::get().askForRating({.title = "Like this game?",
                                        .message = "Please rate to support future updates!",
                                        .address = gameLink,
                                        .onAnswer = whileRunning(&PopupView::OnRateUSPopupComplete)});
}

void PopupView::OnRateUSPopupComplete(Answer answer) {
    // Only Yes is recorded as a rating; Later and a refusal are just logged.
    if (answer == Answer::Yes) ControllerScript::userHasRatedApp();
    engine::log("{} Button pressed", answer == Answer::Yes ? "Rate" : answer == Answer::Later ? "Remind" : "Declined");
}

void PopupView::OnDialogPopUp() {
    engine::PopUps::get().askYesOrNo({.title = "More Games",
                                      .message = "Want to see our other games?",
                                      .onAnswer = whileRunning(&PopupView::OnDialogPopupComplete)});
}

void PopupView::OnDialogPopupComplete(Answer answer) {
    if (answer == Answer::Yes) {
        // Yes leaves the exit panel as it is; only the other answers close it.
        moreButtonCLicked();
    } else if (crossPromotionWidget->isActiveInScene()) {
        closePanel();
    }
    engine::log("{} button pressed", answer == Answer::Yes ? "Yes" : "No");
}

void PopupView::backButtonClicked() {
    if (crossPromotionWidget->isActiveInScene()) return closePanel();
    adverts::hideBanner();
    // Must be read before the clock is stopped below, or it would always be true.
    isTimeScaleAlreadyZero = engine::timeScale() == 0;
    engine::setTimeScale(0);
    crossPromotionWidget->setActive(true);
}

void PopupView::closePanel() {
    crossPromotionWidget->setActive(false);
    // A game already paused when the panel opened stays paused; otherwise the clock goes back to
    // 1. The exchange also clears the flag for the next opening.
    if (!std::exchange(isTimeScaleAlreadyZero, false)) engine::setTimeScale(1);
}

void PopupView::exitButtonCLicked() {
    engine::requestQuit();
}

void PopupView::moreButtonCLicked() {
    links::openPolicyLink(AdConstants::developerAccountLink);
}

void PopupView::openPromotedGameLink() {
    links::openStorePage(PromotedGameBundleId);
    // The reported name is built from the enum's value, so BRAND_SLOT_2 sends "BRAND_SLOT_2";
    // reordering the enum would change what is reported.
    AnalyticsManager::Instance().HouseAdsNameEvent(
        state == playStore::NONE ? "NONE" : fmt::format("BRAND_SLOT_{}", static_cast<int>(state)));
}
