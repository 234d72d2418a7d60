#include "support/menus.h"

#include "state/controller_script.h"
#include "state/game_constants.h"
#include "state/scene_names.h"

void passTitle(Game& game) {
    game.press("StartUpGameListener.continueButtonClicked");
}

void reachMainMenu(Game& game) {
    ControllerScript::playedFirstTime();
    passTitle(game);
    waitForMainMenu(game);
}

void reachMainMenu(Game& game, std::string_view region, int teamIndex) {
    GameConstants::saveMySelectedTeam(region, teamIndex);
    reachMainMenu(game);
}

void startMatch(Game& game) {
    game.press("startMatchButtonClicked");
    game.waitForScene(scenes::kMatch);
}

void waitForMainMenu(Game& game) {
    game.waitForButton("quickButtonClicked");
}
