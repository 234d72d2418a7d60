/*
 * Scales competition dialogs in as they are created and fills the final dialog with the outcome
 * and the coins.
 */
#include "career/competitions/competition_dialog.h"

#include "engine/scene/scene.h"
#include "shell/counting_label.h"
#include "shell/scale_in.h"
#include "state/scene_names.h"

void CompetitionDialog::onCreate() {
    scaleIn(*alertBoxBody);
}

void FinalDialog::showOutcome(bool won, int coins) {
    trophy->setActive(won);
    consolation->setActive(!won);
    descriptionLabel->setText(won ? "congratulations!!! you win the tournament."
                                  : "you lost the tournament. Do you want to reset current tournament?");
    coinLabel->setNumber(coins);
    // The counter sits on the label's own object and must end on the same number that the label
    // was given.
    coinLabel->object().get<PlarnCountingLabelScript>()->endingValue = coins;
}

bool FinalDialog::isOverCelebration() {
    return engine::currentScene() == scenes::kVictory;
}
