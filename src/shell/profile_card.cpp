/*
 * Fills the labels and pictures once, on creation, from the stored profile and the selected team.
 * Closing goes through closeOntoScreenOrMainMenu, so the player is not left without a full screen.
 */
#include "shell/profile_card.h"

#include "shell/menu_screens.h"
#include "state/controller_script.h"
#include "state/game_constants.h"
#include "state/sprite_paths.h"

void ProfileCard::onCreate() {
    // Comes first, because the team name and the flag below are taken from team1Name.
    GameConstants::loadMySelectedTeam();
    playerName->setLiteral(GameConstants::getPlayerName());
    teamName->setLiteral(ControllerScript::team1Name);
    flag->setSprite(sprites::flag(ControllerScript::team1Name));
    shirt->setSprite(sprites::shirt(GameConstants::getUniformNumber()));
    matches->setNumber(GameConstants::totalNumberOfMatchesPlayed());
    wins->setNumber(GameConstants::totalNumberOfMatchesWon());
    goals->setNumber(GameConstants::totalNumberOfGoals());
}

void ProfileCard::closeButtonClicked() {
    closeOntoScreenOrMainMenu(object());
}
