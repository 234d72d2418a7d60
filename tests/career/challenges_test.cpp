/*
 * Plays world-map matches and checks whether each challenge unlocks its level by its own rule. One
 * parameterised test takes a row of the table, stages passes, goals and injuries, and then sets a
 * full-time score if the match is still running. The verdict is read from the current level once
 * the match has ended. A separate test restarts a match just after it has been won.
 */
#include "career/challenges/core_levels.h"
#include "match/core_game.h"
#include "playtest/match_control.h"
#include "state/controller_script.h"
#include "state/game_stats_script.h"
#include "support/goals.h"
#include "support/menus.h"

namespace {

/// What happens in a world-map match in Europe, in the order of the members.
struct Case {
    // Becomes part of the test's name, so it has to be unique and made of letters, digits or
    // underscores.
    const char* name;
    // Chooses the level within the region, and with it the challenge.
    int row;
    int passes = 0;
    int goals = 0;
    int injuredOpponents = 0;
    /// The score at full time, unless the challenge has ended the match by then.
    int own = 0, other = 0;
    bool won = false;
};

// Each challenge has cases on both sides of its rule. A draw wins for Defend and Bomb but loses
// for Attack, Women and Players. The lost Pass cases end 9:0, which shows that a high score can't
// make up for a missing pass or goal.
constexpr Case kCases[] = {
    {.name = "TimeLapseWonByTheGoal", .row = 5, .goals = 1, .won = true},
    {.name = "TimeLapseLostOneGoalShort", .row = 8, .goals = 1, .own = 1},
    {.name = "DefendWonByADraw", .row = 1, .own = 2, .other = 2, .won = true},
    {.name = "DefendLost", .row = 6, .own = 4, .other = 5},
    {.name = "AttackWon", .row = 4, .own = 4, .other = 3, .won = true},
    {.name = "AttackLostByADraw", .row = 4, .own = 3, .other = 3},
    {.name = "WomenWon", .row = 3, .own = 4, .other = 3, .won = true},
    {.name = "WomenLostByADraw", .row = 3, .own = 3, .other = 3},
    {.name = "PlayersWon", .row = 7, .own = 4, .other = 3, .won = true},
    {.name = "PlayersLostByADraw", .row = 7, .own = 3, .other = 3},
    {.name = "BombWonByADraw", .row = 2, .own = 1, .other = 1, .won = true},
    {.name = "BombWonByTenInjuries", .row = 2, .injuredOpponents = 10, .won = true},
    {.name = "BombLost", .row = 2, .injuredOpponents = 8, .own = 1, .other = 2},
    {.name = "PassWonByTheGoal", .row = 10, .passes = 5, .goals = 1, .won = true},
    {.name = "PassLostOnePassShort", .row = 10, .passes = 4, .goals = 1, .own = 9},
    {.name = "PassLostWithoutAGoal", .row = 10, .passes = 5, .own = 9},
};

// A TEST_F can use this fixture too, but must not call GetParam, which has no value there.
class Challenges : public Journey, public testing::WithParamInterface<Case> {};

TEST_P(Challenges, IsJudgedByItsOwnRule) {
    launch([](Game& game) {
        const Case& match = GetParam();
        reachMainMenu(game);
        ControllerScript::userHasRatedApp();
        playtest::loadMatch(game, GameMode::WORLDMAP, "Europe", match.row);
        playtest::kickOff(game);
        CoreGame& director = *CoreGame::inGame;

        // A second half begins with this flag set, and it must not pass for a goal.
        director.scoredbylocal = true;
        // Set before the goal, which is judged by it: with one goal, 5 passes win and 4 don't.
        CoreLevels::instance->passPerGoals = match.passes;
        if (match.goals > 0) scoreGoal(game);
        GameStatsScript::totalOpponentDeaths = match.injuredOpponents;
        // Gives the challenge time to react to the goal or the injuries before the test looks.
        game.runFrames(2);
        // A goal or the tenth injury may have won already; the score of the case is then not used.
        if (!director.gameOver) {
            if (match.goals > 0) playtest::kickOff(game);
            // Nor must the copy that was made at half time pass for the final score.
            GameStatsScript::ownTeamGoals = match.won ? 0 : 9;
            // The copy says the opposite of the expected verdict, 0:9 for a win and 9:0 for a
            // loss, so a rule that read it would fail the case.
            GameStatsScript::otherTeamGoals = match.won ? 9 : 0;
            director.bFirstHalf = 2;
            playtest::setScore(match.own, match.other);
            // 90 minutes of 60 seconds, the end of the second half.
            playtest::setGameSeconds(5400);
        }
        ASSERT_TRUE(game.waitUntil([&] { return director.hasEnded(); }, 5));
        game.runFrames(2);
        EXPECT_EQ(CoreLevels::currentLevel().levelUnlocked, match.won);
    });
}

// The empty first argument leaves the suite without a prefix, and the function labels each run
// with its case's name instead of a number.
INSTANTIATE_TEST_SUITE_P(, Challenges, testing::ValuesIn(kCases), [](const auto& run) { return run.param.name; });

TEST_F(Challenges, ARestartInTheMomentOfVictoryForgetsTheWinAndItsEnding) {
    launch([](Game& game) {
        reachMainMenu(game);
        playtest::loadMatch(game, GameMode::WORLDMAP, "America", 0);
        playtest::kickOff(game);
        scoreGoal(game);
        // Returns as soon as the level is unlocked, so the restart falls between the win and the
        // end of the match.
        ASSERT_TRUE(game.waitUntil([] { return CoreLevels::currentLevel().levelUnlocked; }, 1));

        CoreLevels::instance->restartMatch();
        // Long enough for an ending left over from the won match to show itself, if the restart
        // failed to cancel it.
        game.wait(5);
        EXPECT_FALSE(CoreLevels::currentLevel().levelUnlocked);
        EXPECT_EQ(CoreLevels::instance->goals, 0);
        EXPECT_EQ(CoreGame::inGame->bFirstHalf, 0);
        EXPECT_FALSE(CoreGame::inGame->hasEnded());
    });
}

}  // namespace
