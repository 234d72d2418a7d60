/*
 * Holds the shared steps from the splash through the menus into a match, each ending in a wait so
 * that the next step finds its screen ready. Whatever decides which screen follows the title is
 * stored before the title is passed.
 */
#include "support/menus.h"

#include "engine/ui/canvas.h"
#include "state/controller_script.h"
#include "state/game_constants.h"
#include "state/scene_names.h"

void passTitle(Game& game) {
    game.press("StartUpGameListener.continueButtonClicked");
}

void reachMainMenu(Game& game) {
    // Has to come before passTitle, or the title would lead to the first run's team building.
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

testing::AssertionResult showsOnlyScreen(std::string_view templatePath) {
    std::vector<std::string> names;
    for (const engine::Canvas* canvas : engine::Canvas::running()) {
        if (canvas->layer == engine::Layer::Screen && canvas->modal) names.push_back(canvas->object().root().name);
    }
    // The slash makes the whole file name count: a root named "Menu" does not match a path ending
    // in "/MainMenu".
    if (names.size() == 1 && templatePath.ends_with("/" + names.front())) return testing::AssertionSuccess();
    return testing::AssertionFailure() << testing::PrintToString(names) << " instead of " << templatePath;
}
