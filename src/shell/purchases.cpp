/*
 * Checks the balance, charges through creditCoins and then delivers; a refusal leaves the balance
 * as it was.
 */
#include "shell/purchases.h"

#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "shell/header_menu_listener.h"
#include "shell/insufficient_amount_dialog_listener.h"
#include "state/game_constants.h"

void creditCoins(int amount) {
    GameConstants::updateCoins(GameConstants::getCoins() + amount);
    HeaderMenuListener::refresh();
}

bool pay(int price, const std::function<void()>& deliver) {
    if (GameConstants::getCoins() < price) return false;
    // Lives until the function returns, so it spans the charge, the delivery and the save.
    const engine::SaveTransaction together;
    creditCoins(-price);
    deliver();
    engine::prefs::save();
    return true;
}

bool payOrOfferCoins(int price, const std::function<void()>& deliver, std::string_view message) {
    if (pay(price, deliver)) return true;
    // The failed payment took nothing, so a price of 300 against 120 coins reports 180 missing.
    InsufficientAmountDialogListener::show(price - GameConstants::getCoins(), message);
    return false;
}
