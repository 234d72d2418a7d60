/*
 * Hands the dialog its contents through static fields: they are filled first, then the template is
 * opened, and onCreate reads them. GameConstants::neededCoins is the shortfall in one use and the
 * price of a team in the other. The button handlers start the store, the advert or the purchase
 * and then close the dialog.
 */
#include "shell/insufficient_amount_dialog_listener.h"

#include <utility>

#include "career/world_map/world_map_link.h"
#include "engine/scene/scene.h"
#include "services/adverts.h"
#include "shell/alert_dialog_manager.h"
#include "shell/menu_manager.h"
#include "shell/purchases.h"
#include "shell/store_menu_listener.h"
#include "state/game_constants.h"
#include "state/template_paths.h"

void InsufficientAmountDialogListener::show(int missingCoins, std::string_view text) {
    GameConstants::neededCoins = missingCoins;
    descriptionText = text;
    engine::open(templates::kInsufficientCoins);
}

void InsufficientAmountDialogListener::offerTeamUnlock(int price, std::string_view text) {
    offersUnlock_ = hasWorldMapTeamToUnlock();
    show(price, text);
}

void InsufficientAmountDialogListener::onCreate() {
    descriptionLabel->setText(descriptionText);
    neededCoinsLabel->setNumber(GameConstants::neededCoins);
    // Reading the flag also clears it, so a later plain show gets the OK button and not the unlock
    // button.
    unlockButton->setActive(std::exchange(offersUnlock_, false));
    okButton->setActive(!unlockButton->isActive());
    appear(AlertDialogConfirmButtonClicked, true);
}

void InsufficientAmountDialogListener::storeMenuButtonClicked() {
    StoreMenuListener::open(StoreMenuListener::StoreMenuState::SELF_BUY);
    close();
}

void InsufficientAmountDialogListener::QuickBuyButtonClicked() {
    StoreMenuListener::open(StoreMenuListener::StoreMenuState::QUICK_BUY);
    close();
}

void InsufficientAmountDialogListener::WatchVideoAdsClicked() {
    adverts::requestRewardedVideo(GameConstants::AdRewardStates::Insufficient);
    MenuManager::state = MenuManager::MenuState::SELECTION_MENU;
    close();
}

void InsufficientAmountDialogListener::unlockButtonClicked() {
    // neededCoins holds the price here, as offerTeamUnlock passed it on. The unlock is handed to
    // pay as a function, and a false result brings up the alert.
    if (!pay(GameConstants::neededCoins, unlockNextWorldMapTeam)) AlertDialogManager::show("Not enough coins");
    close();
}
