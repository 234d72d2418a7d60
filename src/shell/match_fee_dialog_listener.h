#pragma once

#include <string>

#include "shell/confirm_dialog.h"

/// Asks for a competition's entry fee, and shows what there is to win.
class MatchFeeDialogListener : public ConfirmDialog {
public:
    static inline ConfirmList AlertDialogConfirmButtonClicked;
    /// The fee.
    static inline std::string descriptionText;
    static inline std::string winningPrizeValue;
    static inline std::string rewardValue;
    static inline bool enableCloseButton = false;

    engine::Handle<engine::Label> winningPrize, rewardLabel;

private:
    void onCreate() override;
};
