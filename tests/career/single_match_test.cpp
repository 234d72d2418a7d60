/*
 * Steers a running game through its menus by pressing buttons, then checks coins, unlocks, shown
 * texts and the screen that follows. One half covers choosing an opponent, the other the screen
 * after a match. Menus share static state such as GameModeManager::mode, ControllerScript::team2
 * and the goal counts, so the helpers write those values first and open the screen afterwards.
 * Each test body runs inside launch and reaches the main menu before it opens any screen.
 */
#include "career/challenges/core_levels.h"
#include "career/game_mode_manager.h"
#include "career/match_end_menu_script.h"
#include "career/select_enemy_player_script.h"
#include "engine/scene/scene.h"
#include "shell/menu_manager.h"
#include "shell/menu_screens.h"
#include "state/controller_script.h"
#include "state/game_constants.h"
#include "state/game_stats_script.h"
#include "state/scene_names.h"
#include "state/template_paths.h"
#include "support/menus.h"

namespace {

using playtest::findButton;
using playtest::showsText;
using MenuState = MenuManager::MenuState;
using Winner = GameConstants::Winner;

// Waits for the scene first and for its menu second, so that the next case of a loop does not act
// on a screen the last case left open.
void reloadMenus(Game& game) {
    MenuManager::returnHome();
    game.waitForScene(scenes::kMainMenu);
    waitForMainMenu(game);
}

// Mode and opponent are set before the template opens, so that the new screen finds them in place.
// Full screens are closed first, or the last one would still lie beneath it.
void openInMode(std::string_view path, GameMode mode, int opponent) {
    closeFullScreens();
    GameModeManager::mode = mode;
    ControllerScript::team2 = opponent;
    engine::open(path);
}

using Versus = Journey;

// From 120 coins, one charge of 100 leaves the 20 checked below; a second charge would change that
// balance.
TEST_F(Versus, SteppingShowsTheOpponentWhoWillBePlayedAndAPurchaseIsChargedOnce) {
    launch([](Game& game) {
        GameConstants::updateCoins(120);
        reachMainMenu(game);
        game.press("quickButtonClicked");
        const auto screen = engine::findComponent<SelectEnemyPlayerScript>();
        game.press("changeRegion");
        game.press("ChangeTeamDown");
        EXPECT_EQ(ControllerScript::team2Name, "Ivory Coast");
        EXPECT_EQ(screen->team2Flag->sprite(), "Flags/Ivory Coast");
        EXPECT_EQ(screen->opponentSkillsLabel->text(), "60%");

        game.press("buttonUpClicked");
        game.press("buyButtonClicked");
        // Calls the handler directly: the button is gone after a purchase, as checked below, so a
        // second press could not reach it.
        screen->buyButtonClicked();
        EXPECT_EQ(GameConstants::getCoins(), 20);
        EXPECT_TRUE(GameConstants::isItemUnlocked("Opponent_5"));
        EXPECT_FALSE(findButton("buyButtonClicked"));

        game.press("buttonUpClicked");
        // The 20 coins left do not cover this opponent, so the press leaves it locked and a sum in
        // neededCoins.
        game.press("buyButtonClicked");
        EXPECT_EQ(GameConstants::neededCoins, 130);
        EXPECT_FALSE(GameConstants::isItemUnlocked("Opponent_4"));
    });
}

TEST_F(Versus, EverySquadScreenLeadsBackToTheSameOpponent) {
    launch([](Game& game) {
        reachMainMenu(game);
        game.press("quickButtonClicked");
        game.press("ChangeTeamDown");
        // Two of these buttons share the handler openSquadScreen, and the second value of the pair
        // tells them apart.
        for (const auto& [handler, name] : {std::pair{"openPlayerSubstitutionMenu", ""},
                                            {"openLineUp", ""},
                                            {"openSquadScreen", "Names"},
                                            {"openSquadScreen", "Formation"}}) {
            game.press(handler, name);
            game.wait(1);
            EXPECT_FALSE(findButton("SelectEnemyPlayerScript.startMatchButtonClicked"));
            // The key goes down and up again, so that the next round's Escape counts as a new
            // press.
            game.key(engine::Key::Escape, true);
            game.key(engine::Key::Escape, false);
            game.waitForButton("SelectEnemyPlayerScript.startMatchButtonClicked");
            // Both the text and the static are checked, which catches a screen that shows one
            // opponent while another would be played.
            EXPECT_TRUE(showsText("Argentina")) << handler << name;
            EXPECT_EQ(ControllerScript::team2, 8);
        }
    });
}

TEST_F(Versus, BackLeadsToTheModesOwnScreen) {
    // Static, so that the lambda below can use it without a capture.
    static constexpr std::pair<GameMode, std::string_view> kCases[] = {
        {GameMode::QUICK_MATCH, templates::kMainMenu},
        {GameMode::WORLDMAP, templates::kWorldMap},
        {GameMode::LEAGUE, templates::kLeagueTable},
        {GameMode::WORLDCUP, templates::kWorldCupGroups},
        {GameMode::QUARTERFINAL, templates::kWorldCupKnockouts},
        {GameMode::SUDDEN_DEATH, templates::kKnockoutBracket},
    };
    launch([](Game& game) {
        reachMainMenu(game);
        for (const auto& [mode, screen] : kCases) {
            reloadMenus(game);
            openInMode(templates::kVersus3d, mode, 4);
            // Set again once the screen is open, so that the back press starts from opponent 4
            // whatever opening the screen did to it.
            ControllerScript::team2 = 4;
            game.press("SelectEnemyPlayerScript.backButtonClicked");
            game.waitForScene(scenes::kMainMenu);
            game.runFrames(2);
            EXPECT_TRUE(showsOnlyScreen(screen));
        }
    });
}

using SingleMatchEnd = Journey;

// Derives the winner from the goals so that the two agree: 2 to 1 gives PLAYER, 0 to 1 gives AI
// and 0 to 0 gives DRAW.
void endMatch(Game& game, GameMode mode, int opponent, int ownGoals, int opponentGoals) {
    GameStatsScript::ownTempTeamGoals = ownGoals;
    GameStatsScript::otherTempTeamGoals = opponentGoals;
    GameConstants::winner = ownGoals > opponentGoals   ? Winner::PLAYER
                            : ownGoals < opponentGoals ? Winner::AI
                                                       : Winner::DRAW;
    openInMode(templates::kQuickMatchEnd, mode, opponent);
    game.wait(2);
}

// A 2 to 1 win is opened twice, then comes a 0 to 0 draw. The totals of 2 goals, 1 win and 2
// played show that the second opening added nothing; had it counted, there would be 4 goals.
TEST_F(SingleMatchEnd, CreditsAMatchOnceHoweverOftenItOpens) {
    launch([](Game& game) {
        reachMainMenu(game);
        endMatch(game, GameMode::DAILY_CHALLENGE, 2, 2, 1);
        // Goes round endMatch, so the score and winner are not written again and this is the same
        // match reopened.
        openInMode(templates::kQuickMatchEnd, GameMode::DAILY_CHALLENGE, 2);
        game.wait(2);
        EXPECT_TRUE(showsText("2 - 1"));
        EXPECT_NEAR(engine::findComponent<MatchEndMenuScript>()->poss->fillAmount, 0.55f, 0.03f);
        EXPECT_FALSE(findButton("openSkillMenu"));
        game.press("ResumeButtonClicked");

        waitForMainMenu(game);
        endMatch(game, GameMode::DAILY_CHALLENGE, 2, 0, 0);
        // A share worked out as 0 / 0 would be NaN, which is not equal to 0 and would fail here.
        EXPECT_EQ(engine::findComponent<MatchEndMenuScript>()->attack->fillAmount, 0);
        EXPECT_TRUE(findButton("openSkillMenu"));
        EXPECT_EQ(GameConstants::getCoins(), 60);
        EXPECT_EQ(GameConstants::totalNumberOfGoals(), 2);
        EXPECT_EQ(GameConstants::totalNumberOfMatchesWon(), 1);
        EXPECT_EQ(GameConstants::getTotalWinsChallenges(), 1);
        EXPECT_EQ(GameConstants::getTotalPlayedChallenges(), 2);
    });
}

TEST_F(SingleMatchEnd, AMetChallengePaysAndOpensWhatFollowsWhateverTheScore) {
    struct Case {
        const char* continent;
        int team;
        bool met;
        const char *message, *nextTeam;
    };
    // America's team 9 leads on to the first African team, while Europe's team 6 leads to the next
    // in Europe. The unmet case has to leave Asia_4 locked.
    static constexpr Case kCases[] = {
        {"America", 9, true, "African teams unlocked", "Africa_1"},
        {"Europe", 6, true, "level unlocked", "Europe_7"},
        {"Asia", 3, false, "challenge failed", "Asia_4"},
    };
    launch([](Game& game) {
        reachMainMenu(game);
        for (const Case& each : kCases) {
            reloadMenus(game);
            // Read afresh for each case, so that the 40 coins paid for an earlier one do not
            // count.
            const int coins = GameConstants::getCoins();
            GameConstants::selectedContinent = each.continent;
            GameConstants::selectedCountry = each.team;
            // Countries count from 1 and the array from 0, so team 9 is entry 8. This flag decides
            // the outcome, as each match is lost 0 to 1.
            CoreLevels::levelsArray[each.team - 1].levelUnlocked = each.met;
            endMatch(game, GameMode::WORLDMAP, each.team - 1, 0, 1);
            EXPECT_TRUE(showsText(each.message));
            EXPECT_EQ(GameConstants::isItemUnlocked(each.nextTeam), each.met);
            EXPECT_EQ(GameConstants::getCoins() - coins, each.met ? 40 : 0);
            game.press("ResumeButtonClicked");
            EXPECT_EQ(MenuManager::state, MenuState::WORLD_MAP);
        }
    });
}

}  // namespace
