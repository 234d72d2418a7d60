/*
 * Names the price of a rematch and acts on the answer. Accepting has to get past the payment
 * before the saved cup is loaded and the match scene opened; declining saves the cup and returns
 * to the main menu.
 */
#include "career/extras/wc_loose_alert.h"

#include "engine/log.h"
#include "shell/menu_manager.h"
#include "shell/purchases.h"
#include "state/controller_script.h"
#include "state/game_constants.h"

void wcLooseAlert::onStart() {
    descriptionLabel->setText("You loose the match.\nDo you want to rematch?\nCost: {} Coins",
                              GameConstants::coinsToRestartwcMatch);
}

void wcLooseAlert::okButtonClicked() {
    engine::log("ok button taped on alertbox");
    const auto stayInCup = [] {
        GameConstants::winningTeamName = ControllerScript::team1Name;
        GameConstants::wcSavetournamentStaticVariablesValue();
    };
    // Without a successful payment nothing is loaded and this dialog is not closed, so the player
    // can still decline.
    if (!payOrOfferCoins(GameConstants::coinsToRestartwcMatch, stayInCup)) return;
    GameConstants::wcLoadtournamentStaticVariablesValue();
    ControllerScript::LoadGamePlayScene();
    destory();
}

void wcLooseAlert::closeButtonClicked() {
    engine::log("cancel button click");
    GameConstants::wcSavetournamentStaticVariablesValue();
    MenuManager::returnTo(MenuManager::MenuState::MAIN_MENU);
    destory();
}
