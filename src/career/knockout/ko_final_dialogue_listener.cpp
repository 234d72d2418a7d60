/*
 * Closes the knockout: loads its state, shows the outcome and pays the prize if the player is
 * still in. Either button then resets the tournament.
 */
#include "career/knockout/ko_final_dialogue_listener.h"

#include "career/knockout/knockout.h"
#include "shell/menu_manager.h"
#include "state/game_constants.h"

void koFinalDialogueListener::onStart() {
    // Loading comes first, as `isStillIn` only reads memory.
    knockout::load();
    const bool won = knockout::isStillIn();
    showOutcome(won, won ? GameConstants::coinsToWinSuddenDeathTournament : 0);
    if (won) kKnockoutPrize.pay(GameConstants::coinsToWinSuddenDeathTournament);
}

void koFinalDialogueListener::okButtonClicked() {
    resetAndClose();
    // Over the celebration the scene is left running; elsewhere this button goes home like the
    // other one.
    if (!isOverCelebration()) MenuManager::returnHome();
}

void koFinalDialogueListener::closeButtonClicked() {
    resetAndClose();
    MenuManager::returnHome();
}

void koFinalDialogueListener::resetAndClose() {
    GameConstants::SuddenDeathQuitAndResetStaticVariables();
    MenuManager::state = MenuManager::MenuState::MAIN_MENU;
    destory();
}
