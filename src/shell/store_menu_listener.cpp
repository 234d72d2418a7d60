/*
 * Shows the balance, suggests a pack for a quick buy, and books the results of purchases. The
 * purpose passed to open waits in the static state until onCreate reads it. A credited pack ends
 * in updateCoinsMethod, which carries the new balance to the places that display it.
 */
#include "shell/store_menu_listener.h"

#include <algorithm>

#include "engine/scene/scene.h"
#include "shell/header_menu_listener.h"
#include "shell/scale_in.h"
#include "squad/gym/player_efficiency_menu_listener.h"
#include "state/tags.h"
#include "state/template_paths.h"

void StoreMenuListener::open(StoreMenuState purpose) {
    state = purpose;
    engine::open(templates::kStore);
}

void StoreMenuListener::onCreate() {
    tempCoinsWidget->setActive(!engine::findByTag(tags::kHeader));
    tempCoinLabel->setNumber(GameConstants::getCoins());
    if (state != StoreMenuState::QUICK_BUY) return;
    quickBuyDialog->setActive(true);
    initiateQuickBuyCoins();
}

void StoreMenuListener::initiateQuickBuyCoins() {
    // The search leaves out the last pack, so that one is the answer when no smaller pack
    // suffices: 250 coins needed gives the 300 pack, and 5000 still gives the 2000 pack instead of
    // a past-the-end iterator.
    const CoinPack& offer = *std::find_if(kCoinPacks.begin(), kCoinPacks.end() - 1, [](const CoinPack& pack) {
        return pack.coins >= GameConstants::neededCoins;
    });
    quickBuyBundleNameLabel->setText(offer.name);
    quickBuyBundleSprite->setSprite(offer.picture);
}

void StoreMenuListener::inappPurcahseComplete(std::string_view inappKey) {
    // A key that matches no pack credits nothing.
    if (const auto pack = std::ranges::find(kCoinPacks, inappKey, &CoinPack::product); pack != kCoinPacks.end()) {
        GameConstants::updateCoins(GameConstants::getCoins() + pack->coins);
        updateCoinsMethod();
    }
    if (inappKey == GameConstants::INAPPKEY_REMOVEADS) GameConstants::turnOffAds();
    closeQuickBuy();
}

void StoreMenuListener::restoreSuccessfull(std::string_view itemsID) {
    // One text may list several products, so the key is looked for anywhere in it. Coin packs in
    // the list are not credited again.
    if (itemsID.find(GameConstants::INAPPKEY_REMOVEADS) != std::string_view::npos) GameConstants::turnOffAds();
}

void StoreMenuListener::updateCoinsMethod() {
    HeaderMenuListener::refresh();
    if (tempCoinsWidget->isActive()) {
        tempCoinLabel->setNumber(GameConstants::getCoins());
        scaleIn(tempCoinLabel->object());
    }
    // An open gym dialog has its own balance label, which the header refresh does not reach.
    if (const auto skills = engine::findByTag<PlayerEfficiencyMenuListener>(tags::kGymDialog)) skills->updateCoins();
}
