/*
 * Fills the fee dialog from static texts, which must be set before it opens.
 */
#include "shell/match_fee_dialog_listener.h"

void MatchFeeDialogListener::onCreate() {
    descriptionLabel->setLiteral(descriptionText);
    winningPrize->setLiteral(winningPrizeValue);
    rewardLabel->setLiteral(rewardValue);
    appear(AlertDialogConfirmButtonClicked, enableCloseButton);
}
