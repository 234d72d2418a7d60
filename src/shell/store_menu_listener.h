#pragma once

#include <array>
#include <string_view>

#include "engine/scene/behaviour.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "state/game_constants.h"

struct CoinPack {
    int coins;
    std::string_view product;
    std::string_view name;
    /// The number in a picture's name is no amount.
    std::string_view picture;
};

/// From the smallest to the largest.
inline constexpr std::array<CoinPack, 5> kCoinPacks{{
    {100, GameConstants::INAPPKEY_PILE_OF_COINS, "Pile of Coins", "100 coins"},
    {300, GameConstants::INAPPKEY_BAG_OF_COINS, "Bag of Coins", "200 coins"},
    {500, GameConstants::INAPPKEY_SACK_OF_COINS, "Sack of Coins", "300 coins"},
    {1000, GameConstants::INAPPKEY_PITCHER_OF_COINS, "Pitcher of Coins", "400 coins"},
    {2000, GameConstants::INAPPKEY_TRUNK_OF_COINS, "Trunk of Coins", "500 coins"},
}};

/// Lists the coin packs. The game has no purchase service, so it starts no purchase; it only knows what to do with
/// the results of one.
class StoreMenuListener : public engine::Behaviour {
public:
    enum class StoreMenuState { SELF_BUY, QUICK_BUY };
    static inline StoreMenuState state = StoreMenuState::SELF_BUY;

    /// A quick buy offers the smallest pack that covers `GameConstants::neededCoins`.
    static void open(StoreMenuState purpose);

    /// Shows the balance where there is no header bar.
    engine::Handle<engine::Object> tempCoinsWidget;
    engine::Handle<engine::Label> tempCoinLabel;
    engine::Handle<engine::Object> quickBuyDialog;
    engine::Handle<engine::Label> quickBuyBundleNameLabel;
    engine::Handle<engine::Image> quickBuyBundleSprite;

    void pileOfCoinsButtonClicked() { initiateInappPurcahse(kCoinPacks[0].product); }
    void bagOfCoinsButtonClicked() { initiateInappPurcahse(kCoinPacks[1].product); }
    void sackOfCoinsButtonClicked() { initiateInappPurcahse(kCoinPacks[2].product); }
    void pitcherOfCoinsButtonClicked() { initiateInappPurcahse(kCoinPacks[3].product); }
    void trunkOfCoinsButtonClicked() { initiateInappPurcahse(kCoinPacks[4].product); }
    void initiateInappPurcahse(std::string_view /*inAppKey*/) {}
    void disableAdsButtonClicked() {}
    void restorePurchasesButtonClicked() {}
    void closeQuickBuy() { quickBuyDialog->setActive(false); }
    void backButtonClicked() { object().root().destroy(); }

    // What a purchase service reports: one product's identifier, and a text that lists the restored ones.
    void inappPurcahseComplete(std::string_view inappKey);
    void restoreSuccessfull(std::string_view itemsID);

    void updateCoinsMethod();
    void initiateQuickBuyCoins();

private:
    void onCreate() override;
};
