/*
 * Runs the half-time break: the box scales in, and after a short delay an advert is requested and
 * the clock stops. Closing opens the summary menu and destroys the dialog, which starts the clock
 * again.
 */
#include "services/extras/remove_break_time_video_dialog_listener.h"

#include "engine/clock.h"
#include "services/adverts.h"
#include "shell/instantiate_menu_manager.h"
#include "shell/scale_in.h"

namespace {

/// As long as the dialog takes to come up.
constexpr float kPauseAfterSeconds = 0.6f;

}  // namespace

void RemoveBreakTimeVideoDialogListener::onCreate() {
    scaleIn(*alertBoxBody);
    callAfter(kPauseAfterSeconds, &RemoveBreakTimeVideoDialogListener::pauseGame);
}

void RemoveBreakTimeVideoDialogListener::onDestroy() {
    // Done on destruction, so the clock restarts however the dialog goes, not only through its
    // button.
    engine::setTimeScale(1);
}

void RemoveBreakTimeVideoDialogListener::pauseGame() {
    adverts::request(AdConstants::States::OnHalfSummaryMenu);
    engine::setTimeScale(0);
}

void RemoveBreakTimeVideoDialogListener::closeDialogButtonClicked() {
    InstantiateMenuManager::open(&InstantiateMenuManager::summaryMenu);
    // The whole template must go, not just this object below its root.
    object().root().destroy();
}

void RemoveBreakTimeVideoDialogListener::InappPurchaseSuccessfull(std::string_view itemKey) {
    // Other items change nothing here, but the dialog closes for them as well.
    if (itemKey == GameConstants::INAPPKEY_REMOVEADS) GameConstants::turnOffAds();
    closeDialogButtonClicked();
}
