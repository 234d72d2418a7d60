/*
 * Shows and pays the league prize as soon as the dialog starts; either button then resets the
 * league, returns home and destroys the dialog.
 */
#include "career/league/league_final_dialogue_listener.h"

#include "shell/menu_manager.h"
#include "state/game_constants.h"

void leaguageFinalDialogueListener::onStart() {
    showOutcome(true, GameConstants::coinsToWinLeaguae);
    kLeaguePrize.pay(GameConstants::coinsToWinLeaguae);
}

void leaguageFinalDialogueListener::okButtonClicked() {
    GameConstants::leaguaeQuitAndResetStaticVariables();
    MenuManager::returnHome();
    destory();
}
