#pragma once

#include <string>
#include <string_view>

#include "shell/confirm_dialog.h"

/// Shows `GameConstants::neededCoins` with the ways to get coins. The world map also sells its next team through it.
class InsufficientAmountDialogListener : public ConfirmDialog {
public:
    static inline ConfirmList AlertDialogConfirmButtonClicked;
    static inline std::string descriptionText;

    static void show(int missingCoins, std::string_view text);
    /// Opens the dialog with its unlock button, unless the continent has no team left to unlock.
    static void offerTeamUnlock(int price, std::string_view text);

    engine::Handle<engine::Label> neededCoinsLabel;
    /// One of the two shows: the way out of a shortfall, or the way to a locked team.
    engine::Handle<engine::Object> okButton, unlockButton;

    void storeMenuButtonClicked();
    void QuickBuyButtonClicked();
    void WatchVideoAdsClicked();
    void unlockButtonClicked();

private:
    friend class GameStatics;

    void onCreate() override;

    static inline bool offersUnlock_ = false;
};
