/*
 * The shell's small dialogs are built here: a plain alert, an offer for a player short of coins,
 * the entry fee of a match, a notice about videos and a toast. The dialogs follow one pattern, in
 * which the listener goes on the root, its labels and buttons are bound to fields, and taps return
 * to its methods. Amounts start at 0 and descriptions empty, to be filled through those fields.
 * The toast takes no input and removes itself when its fade ends.
 */
#include "content/screens/kit.h"
#include "engine/scene/scene.h"
#include "engine/ui/tween_components.h"
#include "shell/alert_dialog_manager.h"
#include "shell/insufficient_amount_dialog_listener.h"
#include "shell/match_fee_dialog_listener.h"
#include "shell/no_video_alert_dialog_manager.h"
#include "shell/store_menu_listener.h"
#include "shell/toast.h"
#include "state/tags.h"
#include "state/template_paths.h"

namespace content {
namespace {

using namespace theme;

// The close button is bound as well as wired, so the listener can hide it and leave OK as the only
// way out. `alertBoxBody` refers to the panel without the shade around it.
void buildAlert(Object& root) {
    auto& alert = root.add<AlertDialogManager>();
    dialog(root, dialogPanel({
        icon("info", 64).colour(kGold),
        paragraph().fontSize(32).as(alert.descriptionLabel),
        mainButton("OK").onTap(alert, HANDLER(AlertDialogManager, okButtonClicked)),
        closeButton().onTap(alert, HANDLER(AlertDialogManager, closeButtonClicked)).as(alert.closeButton),
    }).as(alert.alertBoxBody));
}

// One layout covers two cases, a plain notice and an unlock. OK and "Unlock" are therefore both
// built, each bound to its own field so that the listener can show the one it needs.
void buildInsufficientCoins(Object& root) {
    auto& offer = root.add<InsufficientAmountDialogListener>();
    // The picture is the second entry of `kCoinPacks`, so that table needs at least two. The three
    // buttons in the row weigh 1.2, 1.2 and 1, which leaves the store with the narrowest.
    dialog(root, dialogPanel({
        paragraph().fontSize(36).as(offer.descriptionLabel),
        row({
            picture(kCoinPacks[1].picture, 150, 150),
            well({caption("Coins needed"), coins(0, 56).as(offer.neededCoinsLabel)}).size(300, 124),
        }).gap(24),
        row({
            button("Watch video", "video", kPurpleFace)
                .onTap(offer, HANDLER(InsufficientAmountDialogListener, WatchVideoAdsClicked)).fillWidth(1.2f),
            button("Quick buy", "bolt", kGoldFace)
                .onTap(offer, HANDLER(InsufficientAmountDialogListener, QuickBuyButtonClicked)).fillWidth(1.2f),
            button("Store", "cart")
                .onTap(offer, HANDLER(InsufficientAmountDialogListener, storeMenuButtonClicked)).fillWidth(),
        }).gap(kGap).fillWidth(),
        mainButton("OK").onTap(offer, HANDLER(InsufficientAmountDialogListener, okButtonClicked)).as(offer.okButton),
        mainButton("Unlock", "coin")
            .onTap(offer, HANDLER(InsufficientAmountDialogListener, unlockButtonClicked)).as(offer.unlockButton),
        closeButton().onTap(offer, HANDLER(InsufficientAmountDialogListener, closeButtonClicked)).as(offer.closeButton),
    }).width(860).gap(18).as(offer.alertBoxBody));
}

// `amount` is an outgoing field of the listener, passed by reference so that the binding reaches
// the listener's own handle and not a copy.
Node winnings(std::string_view heading, std::string_view iconName, engine::Handle<engine::Label>& amount) {
    return well({icon(iconName, 64).colour(kGold), caption(heading), coins(0, 40).as(amount)}).padding(16).fillWidth();
}

// The fee itself is bound to `descriptionLabel`, so that field holds an amount of coins here,
// where the alert uses the same name for a sentence.
void buildEntryFee(Object& root) {
    auto& fee = root.add<MatchFeeDialogListener>();
    dialog(root, dialogPanel({
        title("Entry fee"),
        coins(0, kHugeText).as(fee.descriptionLabel),
        row({
            winnings("Winner's prize", "trophy", fee.winningPrize),
            winnings("Match rewards", "ball", fee.rewardLabel),
        }).gap(kGap).fillWidth(),
        mainButton("Pay and play", "play").onTap(fee, HANDLER(MatchFeeDialogListener, okButtonClicked)),
        closeButton().onTap(fee, HANDLER(MatchFeeDialogListener, closeButtonClicked)).as(fee.closeButton),
    }).gap(18).as(fee.alertBoxBody));
}

void buildNoVideoAlert(Object& root) {
    // The tag lets other code find this dialog without a handle to it.
    root.tag = tags::kNoAdsAlert;
    auto& alert = root.add<NoVideoAlertDialogManager>();
    dialog(root, dialogPanel({
        icon("video", 64).colour(kSoftText),
        paragraph().fontSize(32).as(alert.description),
        mainButton("OK").key(Key::Escape).onTap(alert, HANDLER(NoVideoAlertDialogManager, okButtonClicked)),
    }));
}

void buildToast(Object& root) {
    // The toast stays for 2 seconds and fades for 0.4, so it is destroyed about 2.4 seconds after
    // it appears. The component is added inside the capture, and the callback keeps a handle to
    // it, since a reference to a local would be gone by then. Unscaled time lets it finish while
    // the game is held.
    const engine::TweenOptions fadeOut{
        .seconds = 0.4f,
        .delay = 2,
        .unscaled = true,
        .onComplete = [toast = engine::Handle<Toast>(root.add<Toast>())] { toast->destroyMe(); },
    };
    canvas(root, Layer::Dialog, {
        row({icon("check").colour(kGreen), text("Saved")}).gap(kGap).padding(28, 16).background(kPlate)
            .anchored(anchor::kBottom, {0, -60})
            .with<engine::TweenColour>(engine::kWhite, engine::kWhite.withAlpha(0), fadeOut),
    });
}

}  // namespace

// Each template name is paired with its builder here, so a new dialog needs a line in this list as
// well as a builder.
void defineDialogs() {
    engine::defineTemplate(templates::kAlert, buildAlert);
    engine::defineTemplate(templates::kInsufficientCoins, buildInsufficientCoins);
    engine::defineTemplate(templates::kEntryFee, buildEntryFee);
    engine::defineTemplate(templates::kNoVideoAlert, buildNoVideoAlert);
    engine::defineTemplate(templates::kToast, buildToast);
}

}  // namespace content
