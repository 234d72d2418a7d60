/*
 * Brings matches to their turning points, such as goals, the whistle, an abandonment and bombs,
 * and checks that each has its effect once and that nothing late revives a match that has stopped.
 * The fixture starts a match by mode and opponent; the tests then force the situation by placing
 * the ball, setting clocks and counters or calling the match directly. Many checks wait for a
 * state change that must not come, so their waiting time is part of the test.
 */
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "match_fixture.h"
#include "state/controller_script.h"
#include "state/game_constants.h"
#include "state/game_stats_script.h"
#include "state/tags.h"
#include "state/template_paths.h"

namespace {

using enum CoreGame::InGameState;
using Winner = GameConstants::Winner;

struct MatchFlow : MatchTest {
    // Opponent numbers for loadMatch, chosen for what the world map does with them. In a quick
    // match the same numbers give ordinary squads without bombs.
    static constexpr int kBombLevel = 2, kWomenLevel = 3, kShortSquadLevel = 7;

    // Starts 0.3 in front of the goal and shoots back through it at 30 per second, which takes
    // about a hundredth of a second and leaves the keeper no time. The goal is found by its tag,
    // so this also works after the teams have changed ends. players[0] counts as the last to touch
    // the ball.
    static void shootIn(CoreGame& match) {
        const engine::Object& goal = *engine::findByTag(tags::kOpponentGoal);
        playBall(match.players[0], goal.toWorld({2.8f, 1, 0.3f}), goal.forward() * -30.0f);
    }
    // Compares the first handler of each button that can be pressed now, so such a button must
    // have at least one.
    static long roundUps() {
        return std::ranges::count(playtest::pressableButtons(), playtest::kRoundUpContinue,
                                  [](const auto& button) { return std::string_view(button.handlers.front()); });
    }
};

TEST_F(MatchFlow, TheFinalScoreDecidesAndIsRecordedOnce) {
    for (const auto& [own, winner] : {std::pair(3, Winner::PLAYER), {2, Winner::DRAW}, {1, Winner::AI}}) {
        inOpenPlay([&](Game& game, CoreGame& match) {
            const int winsBefore = ControllerScript::totalNumberOfMatchesWon();
            // A run of four makes a reset visible: only a defeat may bring it to 0, not a draw.
            engine::prefs::setInt("ContinounsMatchedWon", 4);
            playtest::finishMatch(game, own, 2);
            // Repeats the end of the match and the restart after half-time by hand. A result
            // recorded twice would raise the wins by 2, and a restart would leave BREAK_TIME.
            match.gamefinished();
            match.SetupGameAfterHalf();
            game.tap(playtest::kRoundUpContinue);
            game.wait(3);

            EXPECT_EQ(match.state, BREAK_TIME);
            EXPECT_EQ(roundUps(), 0);
            EXPECT_EQ(GameConstants::winner, winner);
            // The comparison counts as 0 or 1, so a victory must add exactly one win and the other
            // results none.
            EXPECT_EQ(ControllerScript::totalNumberOfMatchesWon() - winsBefore, winner == Winner::PLAYER);
            EXPECT_EQ(engine::prefs::getInt("ContinounsMatchedWon") == 0, winner == Winner::AI);
        });
    }
}

TEST_F(MatchFlow, AGoalOnTheWhistleCountsButStartsNoCelebration) {
    inOpenPlay([](Game& game, CoreGame& match) {
        shootIn(match);
        ASSERT_TRUE(game.waitUntil([&] { return match.isGoalScored; }, 1));
        // Both clocks are moved to the end of the half, the seconds and the minute: 45 * 60 =
        // 2700.
        playtest::setGameSeconds(2700);
        CoreGame::gameTime = 45;
        ASSERT_TRUE(reaches(game, BREAK_TIME, 0.2));
        // The goal's celebration is still pending here. Skipping it must not start play again
        // during the break.
        match.skipCelebration();
        EXPECT_FALSE(game.waitUntil([&] { return match.state != BREAK_TIME; }, 10));
        EXPECT_EQ(GameStatsScript::ownTeamGoals, 1);

        ASSERT_TRUE(playtest::reachRoundUp(game));
        game.tap(playtest::kRoundUpContinue);
        game.runFrames(2);
        EXPECT_TRUE(match.Ball->isHeldBy(tags::kOpponent));
        // The teams have changed ends: the own keeper now stands at negative z, and the next own
        // goal goes in beyond z 26.
        EXPECT_LT(match.goalKeeperOwn->position().z, -24);
        playtest::kickOff(game);
        shootIn(match);
        EXPECT_TRUE(game.waitUntil([&] { return match.score_local == 2; }, 1));
        EXPECT_GT(match.Ball->position().z, 26);
    });
}

TEST_F(MatchFlow, ACelebrationSkippedAtOnceDoesNotComeBack) {
    inOpenPlay([](Game& game, CoreGame& match) {
        shootIn(match);
        ASSERT_TRUE(game.waitUntil([&] { return match.isGoalScored; }, 1));
        match.skipCelebration();
        // Two seconds are given for the skipped celebration to return. The score must also stay at
        // 1, so the goal is neither lost nor counted again.
        EXPECT_FALSE(reaches(game, PRE_GOAL, 2));
        EXPECT_EQ(match.score_local, 1);
    });
}

TEST_F(MatchFlow, NothingPutsAnAbandonedMatchBackIntoPlay) {
    inOpenPlay([](Game& game, CoreGame& match) {
        // Sent over the goal line well wide of the goal with an own player as last toucher, which
        // gives the opponents a goal kick.
        playBall(match.players[0], {8, 1, -26}, {0, 0, -20});
        ASSERT_TRUE(reaches(game, GOAL_KICK_KICKING, 3));
        match.abandon();
        // The goal kick was under way when the match was abandoned, and its remaining steps must
        // not bring play back.
        EXPECT_FALSE(game.waitUntil([&] { return match.state != BREAK_TIME; }, 5));
        EXPECT_EQ(roundUps(), 0);
    });
}

TEST_F(MatchFlow, ABombTakesItsVictimOffAndMoreThanNineInjuriesStillEndTheMatch) {
    load(GameMode::WORLDMAP, kBombLevel, [](Game& game, CoreGame& match) {
        playtest::kickOff(game);
        EXPECT_TRUE(game.waitUntil([] { return bool(engine::findByName("Bomb")); }, 1));
        // With the initializer off, a wait for the bombs already about and cleared statistics, the
        // one injury counted below must come from the bomb placed here.
        match.bombInitializer->setActive(false);
        game.wait(4);
        GameStatsScript::resetStatsData();

        const auto victim = match.Ball->nearestOf(match.opponents);
        // The victim gets the ball so that the test can see him lose it when he is thrown up.
        match.Ball->owner = victim;
        engine::openAt(templates::kBomb, victim->position() + engine::Vec3{0.1f, 0.12f, 0});
        EXPECT_TRUE(game.waitUntil([&] { return victim->position().y > 1.5f; }, 1));
        EXPECT_NE(match.Ball->owner, victim);
        EXPECT_TRUE(playtest::showsText("remaining players: 9"));
        // He is down again after 1.5 seconds but leaves the pitch only later, hence two waits with
        // a check after each.
        game.wait(1.5);
        EXPECT_NEAR(victim->position().y, 0, 0.1f);
        game.wait(1);
        EXPECT_FALSE(victim->isActive());
        EXPECT_EQ(GameStatsScript::totalOpponentDeaths, 1);

        playtest::kickOff(game);
        // A score of 0-5 would be a defeat, so the win below can only come from the ten injuries.
        playtest::setScore(0, 5);
        GameStatsScript::totalOpponentDeaths = 10;
        ASSERT_TRUE(reaches(game, BREAK_TIME, 0.1));
        EXPECT_EQ(GameConstants::winner, Winner::PLAYER);

        playtest::loadMatch(game, GameMode::QUICK_MATCH, "America", kBombLevel);
        EXPECT_EQ(GameStatsScript::totalOpponentDeaths, 0);
        EXPECT_FALSE(playtest::runningMatch().bombInitializer->isActive());
    });
}

TEST_F(MatchFlow, OnlyTheWorldMapChangesTheSquads) {
    load(GameMode::WORLDMAP, kShortSquadLevel, [](Game& game, CoreGame&) {
        EXPECT_EQ(engine::findAllByTag(tags::kOwnPlayer).size(), 4u);
        playtest::kickOff(game);
        playtest::loadMatch(game, GameMode::QUICK_MATCH, "America", kShortSquadLevel);
        EXPECT_EQ(engine::findAllByTag(tags::kOwnPlayer).size(), 10u);
        for (const GameMode mode : {GameMode::WORLDMAP, GameMode::QUICK_MATCH}) {
            playtest::loadMatch(game, mode, "America", kWomenLevel);
            // Fetched again after each load, because the reference belongs to the match that was
            // just loaded.
            const CoreGame& match = playtest::runningMatch();
            ASSERT_EQ(match.opponents.size(), 10u);
            // The women's squad is recognised by the parent object of the first opponent, and only
            // the world map may use it.
            EXPECT_EQ(match.femaleOpponents == match.opponents[0]->parent(), mode == GameMode::WORLDMAP);
        }
    });
}

}  // namespace
