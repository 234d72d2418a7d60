/*
 * Plays the first session of a new player through the buttons: choosing a team, winning a quick
 * match by 2-1 and switching to German. A second launch then has to show the team and the German
 * menu again and return the play time factor, which proves that they were stored.
 */
#include "playtest/match_control.h"
#include "state/controller_script.h"
#include "support/menus.h"

namespace {

using playtest::showsText;

void buildTeam(Game& game) {
    game.press("hidemanager");
    game.press("hidemanager");
    game.press("buildTeamButtonCLicked");
    game.press("hidemanager");
}

using FirstMatch = Journey;

TEST_F(FirstMatch, ANewPlayerPicksATeamWinsAQuickMatchAndKeepsEverything) {
    launch([](Game& game) {
        passTitle(game);
        buildTeam(game);
        game.press("SelectContinent", "Europe");
        game.press("SelectCountry", "5");
        game.press("quickButtonClicked");
        for (const char* button : {"changeRegion", "ChangeTeamUp", "increaseTime"}) game.press(button);
        startMatch(game);
        playtest::finishMatch(game, 2, 1);
        game.press(playtest::kRoundUpContinue);

        game.waitForButton("ResumeButtonClicked");
        game.wait(1);
        for (const char* text : {"France", "South Africa", "2 - 1", "reward", "40"})
            EXPECT_TRUE(showsText(text)) << text;
        game.press("ResumeButtonClicked");
        game.press("languageButtonClicked");
        game.press("germanBtn");
        game.press("BackBtn");
        waitForMainMenu(game);
    });
    // Nothing is chosen here before the checks, so what they find comes from the first launch's
    // files.
    launch([](Game& game) {
        passTitle(game);
        waitForMainMenu(game);
        for (const char* text : {"France", "60", "Schnelles Spiel"}) EXPECT_TRUE(showsText(text)) << text;
        EXPECT_EQ(ControllerScript::getGamePlayTimeFactor(), 3);
    });
}

}  // namespace
