/*
 * Drives the league, world cup, knockout and ladder screens through the running game and checks
 * their tables, prizes and texts. Most tests reach the main menu, set GameConstants::winner and
 * open an end screen, which records the result without a match being played. Tests with two
 * launches check what survives in storage, since the second launch has to load what the first one
 * left. Preferences and files are also written directly, to stage progress that would take many
 * matches.
 */
#include "support/competitions.h"

#include <gmock/gmock.h>

#include <climits>
#include <set>

#include "career/extras/ladder.h"
#include "career/league/league.h"
#include "career/progress/player_progress_submenu_manager.h"
#include "career/world_cup/world_cup.h"
#include "engine/scene/scene.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/ui/localisation.h"
#include "shell/menu_screens.h"
#include "state/controller_script.h"
#include "state/game_constants.h"
#include "state/template_paths.h"
#include "support/fixtures.h"
#include "support/menus.h"

namespace {

using playtest::showsText;
using testing::AllOf;
using testing::HasSubstr;
using enum GameConstants::Winner;

// The same number in two tables: Brazil in region America, ATL in region League.
constexpr int kBrazil = 7, kClubATL = 7;

using CompetitionScreens = Journey;

// Closes the open screens first, so that the texts and buttons found afterwards belong to the new
// one.
void show(Game& game, std::string_view screen) {
    closeFullScreens();
    engine::open(screen);
    game.wait(0.7);
}

/// Opens an end screen as if its match had just ended.
void enterResult(Game& game, std::string_view endScreen, GameConstants::Winner winner) {
    // Has to come before the screen opens, because opening it records the result.
    GameConstants::winner = winner;
    show(game, endScreen);
}

void winCupUpTo(Game& game, int matches) {
    for (int match = 0; match < matches; ++match) {
        // Matches 0 to 2 belong to the group, later ones to the knockout rounds. So 4 matches make
        // three group wins and one knockout win, and 5 win the cup.
        GameModeManager::mode = match < 3 ? GameMode::WORLDCUP : GameMode::QUARTERFINAL;
        enterResult(game, templates::kWorldCupMatchEnd, PLAYER);
    }
}

TEST_F(CompetitionScreens, ALeagueFromAnotherWriterGoesOnAndBackingOutSkipsNobody) {
    // Copied before the launch, so that the game finds it as its own saved league.
    std::filesystem::copy_file(fixturePath("peer_league.dat"), folder.path() / "saveleaguage.dat");
    launch([](Game& game) {
        engine::prefs::setInt("leaguaeSave", 1);
        engine::prefs::setInt("leaguaeMatchNumber", 2);
        reachMainMenu(game, "America", kBrazil);
        enterCompetition(game, kLeagueButton);
        // The second visit has to offer the same opponent: backing out of the versus screen must
        // not use up a matchday.
        for (int visit = 0; visit < 2; ++visit) {
            goToVersusScreen(game);
            EXPECT_TRUE(showsText("BAR"));
            EXPECT_EQ(ControllerScript::team2, 3);
            game.press("backButtonClicked");
        }
        game.waitForButton("LeaguaeLevelsMenuManager.nextButtonClicked");
        enterResult(game, templates::kLeagueMatchEnd, PLAYER);
        // Wins, draws and losses. This win is Brazil's third match, so each row adds up to 3.
        EXPECT_THAT(checkedTables(), AllOf(HasSubstr("Brazil 2-1-0"), HasSubstr("BAR 0-0-3 true")));
        // Points ascend, so the leader is in the last row.
        EXPECT_TRUE(std::ranges::is_sorted(GameConstants::leaguaePlayingTeams, {}, &leaguaeTeam::pointss));
    });
}

TEST_F(CompetitionScreens, TheLeagueMeetsEveryClubOnceAndASharedLeadWinsIt) {
    launch([](Game& game) {
        reachMainMenu(game, "League", kClubATL);
        league::loadleaguaeTeams();
        std::set<std::string> met;
        for (int matchday = 0; const leaguaeTeam* opponent = league::nextOpponent(); ++matchday) {
            // Ends the test if the league offers a tenth opponent, where the loop might otherwise
            // never stop.
            ASSERT_LT(matchday, 9);
            // Names the opponent for recordMatchday and collects it in one step. A club met twice
            // would leave the set short of 9.
            met.insert(GameConstants::leaguaeOppenentTeam = opponent->name);
            league::recordMatchday();
            ++GameConstants::leaguaeMatchNumber;
            checkedTables();
        }
        EXPECT_EQ(met.size(), 9u);
        EXPECT_FALSE(met.contains("ATL"));

        auto& table = GameConstants::leaguaePlayingTeams;
        ASSERT_EQ(table[9].name, "ATL");
        // Moves the own team to the second row from the end, with a rival in the leader's place.
        // Equal points still count as being on top; one more point for the rival doesn't.
        std::swap(table[8], table[9]);
        table[9].pointss = table[8].pointss;
        EXPECT_TRUE(league::isOwnTeamOnTop());
        ++table[9].pointss;
        EXPECT_FALSE(league::isOwnTeamOnTop());
    });
}

TEST_F(CompetitionScreens, ANewOwnTeamTakesOverTheOwnRowEvenFromAClubOfTheTable) {
    launch([](Game& game) {
        reachMainMenu(game, "America", kBrazil);
        enterResult(game, templates::kLeagueMatchEnd, PLAYER);
        winCupUpTo(game, 4);
        show(game, templates::kWorldCupKnockouts);
        // ATL is already a club of the league table, so its name has to move to the own row along
        // with the results.
        GameConstants::saveMySelectedTeam("League", kClubATL);
    });
    launch([](Game& game) {
        reachMainMenu(game);
        for (const auto screen : {templates::kLeagueTable, templates::kWorldCupGroups, templates::kWorldCupKnockouts}) {
            show(game, screen);
            EXPECT_FALSE(showsText("Brazil")) << screen;
        }
        // The first record is the league's single win, the second the three group wins. The fourth
        // cup win was a knockout match and isn't in the group table.
        EXPECT_THAT(checkedTables(), AllOf(HasSubstr("ATL 1-0-0"), HasSubstr("ATL 3-0-0")));
        EXPECT_EQ(GameConstants::wcPlayingTeams[2].name, "ARS");
        goToVersusScreen(game);
        EXPECT_TRUE(showsText(world_cup::qualifiers().b1PlayerName));
    });
}

TEST_F(CompetitionScreens, APrizeIsPaidOnceEvenIfTheGameClosedBeforeItsDialog) {
    launch([](Game& game) {
        reachMainMenu(game);
        GameConstants::wcUnlock(1);
        winCupUpTo(game, 5);
        // From zero, the 300 coins found later can only be the prize. The launch ends here with
        // the final dialog unanswered.
        GameConstants::updateCoins(0);
    });
    launch([](Game& game) {
        reachMainMenu(game);
        game.press(kWorldCupButton);
        game.press("wcFinalDialogue.okButtonClicked");
        game.waitForButton("wcKnockOutStage.backBtn");
        EXPECT_FALSE(playtest::findButton("nextButtonClicked"));
        // Opens the dialog a second time: a prize paid again would make 600 coins.
        show(game, templates::kWorldCupFinalDialog);
        EXPECT_EQ(GameConstants::getCoins(), 300);
    });
}

TEST_F(CompetitionScreens, AReplayThatCannotBePaidForChangesNothing) {
    launch([](Game& game) {
        reachMainMenu(game);
        // One coin short of the price of 100, which is why neededCoins is 1 below.
        GameConstants::updateCoins(99);
        enterResult(game, templates::kWorldCupMatchEnd, AI);
        const std::string tables = checkedTables();
        game.press("restartButtonClicked");
        game.press("AlertDialogManager.okButtonClicked");
        EXPECT_EQ(GameConstants::neededCoins, 1);
        // The rematch dialog is a second way to pay for a replay and has to refuse as well.
        show(game, templates::kWorldCupRematch);
        game.press("wcLooseAlert.okButtonClicked");

        EXPECT_FALSE(engine::isLoadingScene());
        EXPECT_EQ(GameConstants::getCoins(), 99);
        EXPECT_EQ(checkedTables(), tables);
    });
}

TEST_F(CompetitionScreens, EveryScreenStandsStoredNumbersOutOfRangeAndFitsInEveryLanguage) {
    launch([](Game& game) {
        reachMainMenu(game);
        // Records a league match and a cup match first, so that the tables have contents to show.
        enterResult(game, templates::kLeagueMatchEnd, DRAW);
        winCupUpTo(game, 1);
        // A number below the valid range, one inside it and one above it. They are written
        // straight to the preferences, because StoredInt would clamp them.
        for (const int number : {INT_MIN, 3, INT_MAX}) {
            for (const char* key : {"leaguaeMatchNumber", "wcMatchNumber", "wcKOMatchNumber", "SuddenDeathMatchNumber",
                                    "isSuddenMatchWinner", "MatchesWon", "MatchesPlayed"})
                engine::prefs::setInt(key, number);
            for (const auto screen :
                 {templates::kCareerHub, templates::kAchievements, templates::kLeagueTable, templates::kWorldCupGroups,
                  templates::kWorldCupKnockouts, templates::kKnockoutBracket, templates::kWorldCupMatchEnd,
                  templates::kKnockoutMatchEnd}) {
                show(game, screen);
                // The language changes while the screen is open, so its texts have to be replaced
                // and fitted in place.
                for (const auto language : GameConstants::lang) {
                    engine::setLanguage(language);
                    game.expectTextsFit();
                }
            }
        }
    });
}

TEST_F(CompetitionScreens, TheHubAndTheTrackerShowTheStoredProgress) {
    launch([](Game& game) {
        reachMainMenu(game);
        // "MatchedWon" and "MatchesWon" are separate counts. With 12 matches played, 4 give the
        // hub's 33% and 9 give the 75% of the other screen; match number 4 shows as 3 of 8 done.
        for (const auto& [key, value] : {std::pair{"KO_Unlock", 1},
                                         {"SuddenDeathMatchNumber", 4},
                                         {"MatchesPlayed", 12},
                                         {"MatchedWon", 4},
                                         {"MatchesWon", 9}})
            engine::prefs::setInt(key, value);
        enterCompetition(game, kLeagueButton);
        game.press("backButtonClicked");
        game.waitForButton("CareerMenuListener.BackButtonClicked");
        EXPECT_TRUE(showsText("3/8"));
        EXPECT_TRUE(showsText("0/5")) << "the league and the world cup share their unlock flag";
        EXPECT_TRUE(showsText("33%"));
        EXPECT_EQ(engine::findComponent<PlayerProgressSubmenuManager>()->starsSprite->sprite(), "1_star");

        game.press("BackButtonClicked");
        game.press("playerProgressButtonClicked");
        game.wait(4);
        EXPECT_TRUE(showsText("75%"));
    });
}

TEST_F(CompetitionScreens, TheLadderDrawsEachClubOnceAndNeverTheOwn) {
    launch([](Game& game) {
        reachMainMenu(game, "League", kClubATL);
        ControllerScript::isTorunament = true;
        auto& holder = engine::spawn("Holder").add<TorunametManagerScript>();
        // Repeated on the same object, so clubs left over from an earlier draw would show up as
        // extra entries.
        for (int draw = 0; draw < 10; ++draw) holder.selectRandomTeamsForTournament();
        EXPECT_THAT(holder.arrayOfTeams,
                    testing::UnorderedElementsAre("RMD", "DTN", "BYN", "BAR", "MNO", "JVS", "LCS", "ARS"));

        show(game, templates::kLadder);
        EXPECT_TRUE(showsText(GameModeManager::tornamentPlayingTeams[0]));
        // Fails only if the second entry is on the screen and isn't the own club; seeing ATL there
        // is allowed.
        EXPECT_FALSE(showsText(GameModeManager::tornamentPlayingTeams[1]) &&
                     GameModeManager::tornamentPlayingTeams[1] != "ATL");
    });
}

}  // namespace
