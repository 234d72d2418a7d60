/*
 * Handles the two endings of the world cup: elimination and the decided final. The final's dialog
 * pays its prize as it opens, so no button has to be pressed for it, and the buttons then decide
 * whether the cup is kept or reset.
 */
#include "career/world_cup/wc_dialogs.h"

#include "engine/log.h"
#include "shell/menu_manager.h"
#include "state/controller_script.h"
#include "state/game_constants.h"

using enum MenuManager::MenuState;

void wcLossMenuListener::onStart() {
    descriptionLabel->setText("badluck, you couldn't make it to the next round. reset world cup ?");
}

void wcLossMenuListener::okButtonClicked() {
    GameConstants::wcQuitAndResetStaticVariables();
    MenuManager::returnTo(CAREER_MENU);
    destory();
}

void wcLossMenuListener::closeButtonClicked() {
    engine::log("cancel button click");
    GameConstants::wcSavetournamentStaticVariablesValue();
    MenuManager::returnTo(CAREER_MENU);
    destory();
}

void wcFinalDialogue::onStart() {
    GameConstants::loadMySelectedTeam();
    // winningTeamName holds the winner of the last match, which here is the final.
    const bool won = GameConstants::winningTeamName == ControllerScript::team1Name;
    const int prize = won ? GameConstants::coinsToWinCup : GameConstants::coinsToLooseCup;
    showOutcome(won, prize);
    kWorldCupPrize.pay(prize);
}

void wcFinalDialogue::okButtonClicked() {
    // Over the celebration only the dialog closes; that scene's own back button then leads to the
    // main menu.
    if (!isOverCelebration()) MenuManager::returnTo(WORLDCUP_MENU);
    destory();
}

void wcFinalDialogue::closeButtonClicked() {
    engine::log("cancel button click");
    GameConstants::wcQuitAndResetStaticVariables();
    MenuManager::returnHome();
    destory();
}
