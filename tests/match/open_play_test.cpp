/*
 * Tests play with the ball in two ways: single actions from a prepared position, and whole matches
 * played by a bot. OpenPlay gives one man the ball without opponents around him and works the
 * keys. Soak watches complete matches and judges them by their reports, whose fingerprints also
 * show whether equal seeds give equal matches.
 */
#include <fstream>

#include "engine/log.h"
#include "match_fixture.h"
#include "playtest/match_report.h"
#include "presentation/hud/hud_button_listener.h"
#include "state/controller_script.h"
#include "state/tags.h"

namespace {

using engine::Key;
using engine::Vec3;
using KeeperState = GoalKeeper::GoalKeeper_State;

struct OpenPlay : MatchTest {
    /// Gives an own player the ball and the user's control, with no opponent to disturb him.
    static Player& carrier(Game& game, CoreGame& match, Vec3 spot, Vec3 facing) {
        // The order matters: the opponents leave first, then the man is placed and given the ball,
        // and he is turned only once he has control. Callers pass a point on the pitch as
        // `facing`, and the extra frame lets the turn take effect.
        match.maleOpponents->setActive(false);
        Player& player = *match.players[0]->get<Player>();
        player.object().setPosition(spot);
        match.Ball->owner = player.object();
        game.waitUntil([&] { return player.state == Player::Player_State::CONTROLLING; }, 3);
        game.wait(0.6);
        player.face(facing);
        game.runFrames(1);
        return player;
    }
    // The time between press and release is what the game measures, so this is used where the
    // length of a press counts.
    static void holdKey(Game& game, Key key, double seconds) {
        game.key(key, true);
        game.wait(seconds);
        game.key(key, false);
    }
};

TEST_F(OpenPlay, APassGoesToTheTeamMateAheadWhoThenHasTheControl) {
    inOpenPlay([](Game& game, CoreGame& match) {
        const auto winger = match.players[6];
        // Facing the winger's initial position makes him the team mate ahead, so the pass should
        // choose him.
        carrier(game, match, {4, 0, -16}, winger->get<Player>()->initialPosition);
        holdKey(game, Key::Z, 0.1);
        EXPECT_TRUE(game.waitUntil([&] { return match.Ball->owner == winger; }, 2));
        game.wait(0.6);
        EXPECT_EQ(winger->get<Player>()->state, Player::Player_State::CONTROLLING);
    });
}

TEST_F(OpenPlay, AShotIsAsHardAsTheButtonWasHeldLong) {
    // Each pair runs in a match of its own. The shot goes towards negative z, hence the minus sign
    // when its speed is read.
    for (const auto& [seconds, speed] : {std::pair(0.05, 15.0f), {0.5, 23.0f}, {1.5, 35.0f}}) {
        inOpenPlay([&](Game& game, CoreGame& match) {
            carrier(game, match, {0, 0, -16}, {0, 0, -26});
            holdKey(game, Key::X, seconds);
            // The speed is read as soon as the ball has no owner, before the flight can slow it
            // much.
            ASSERT_TRUE(game.waitUntil([&] { return !match.Ball->owner; }, 1));
            EXPECT_NEAR(-match.Ball->BallRigidbody->velocity.z, speed, 1);
            // The shortest press gives 15 and must leave no trail, while the two harder shots must
            // show one.
            EXPECT_EQ(match.Ball->trail->isEnabled(), speed > 15);
        });
    }
}

TEST_F(OpenPlay, APowerRunGoesOnWithWhoeverTakesTheBallOver) {
    inOpenPlay([](Game& game, CoreGame& match) {
        carrier(game, match, {0, 0, 10}, {});
        HudButtonListener::share->powerCounter = 0;
        game.press("powerButtonPressed");
        // Hands the ball over during the run. The shot that ends it must still come, now from the
        // new owner.
        match.Ball->owner = match.players[4];
        EXPECT_TRUE(game.waitUntil([&] { return match.Ball->hasShoot; }, 4));
    });
}

TEST_F(OpenPlay, AKeeperDivesToTheBallHoldsItOnHisSideOfTheLineAndThrowsItOut) {
    inOpenPlay([](Game& game, CoreGame& match) {
        match.maleOpponents->setActive(false);
        const GoalKeeper& keeper = *match.goalKeeperOwn->get<GoalKeeper>();
        const std::tuple<Vec3, KeeperState> kShots[]{
            {{1.5f, 1.5f, 20}, KeeperState::JUMP_LEFT_RASO},
            {{-1.5f, 5, 20}, KeeperState::JUMP_RIGHT},
        };
        // The ball starts to the side it flies to: the first shot leaves from (0.9, 0.3, 19) with
        // velocity (1.5, 2.3, 20). After 0.35 seconds it would be at z 26 with x 1.425. The two
        // shots differ in side and in height, so each calls for its own dive.
        for (const auto& [velocity, dive] : kShots) {
            playBall(match.opponents[0], {velocity.x * 0.6f, 0.3f, 19}, {velocity.x, velocity.y + 0.8f, velocity.z});
            ASSERT_TRUE(game.waitUntil([&] { return keeper.hasBall(); }, 1));
            // Read at the moment of the catch, while the keeper is still in his dive.
            EXPECT_EQ(keeper.state, dive);
            EXPECT_TRUE(game.waitUntil([&] { return match.Ball->isHeldBy(tags::kOwnPlayer); }, 8));
            // A catch carried over the line would have counted as a goal for the visitors.
            EXPECT_EQ(match.score_visiting, 0);
            game.wait(1);
        }
    });
}

/// The short form of scripts/soak.
struct Soak : MatchTest {
    // Plays one match in an empty data folder, so neither progress nor settings of an earlier
    // match can influence it. The folder lives until this returns and so outlasts the launch.
    playtest::MatchReport watch(playtest::BotStyle style, int opponent, std::uint64_t seed,
                                GameMode mode = GameMode::QUICK_MATCH) {
        const ScratchFolder fresh;
        const auto file = folder.path() / "report";
        setup.dataFolder = fresh.path();
        setup.seed = seed;
        playtest::MatchReport report;
        load(mode, opponent, [&](Game& game, CoreGame&) {
            report = playtest::watchMatch(game, style);
            // launch runs its body in another process, so the value assigned to `report` there
            // does not reach this one and goes through a file instead. The bytes are copied as
            // they are, so MatchReport must hold no pointers, strings or containers.
            std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(&report), sizeof report);
        });
        std::ifstream(file, std::ios::binary).read(reinterpret_cast<char*>(&report), sizeof report);
        EXPECT_TRUE(report.isSound()) << "seed " << seed;
        EXPECT_EQ(report.badSetPieces, 0) << "seed " << seed;
        return report;
    }
};

TEST_F(Soak, FullMatchesAreSoundAndLookLikeFootball) {
    playtest::Tally sum;
    // All three matches are played while this list is built, before the first total is added.
    for (const auto& report : {watch(playtest::BotStyle::Play, 0, 1), watch(playtest::BotStyle::Play, 12, 2),
                               watch(playtest::BotStyle::Idle, 0, 3)}) {
        sum += report.total(report.kOwn);
        sum += report.total(report.kOpponents);
    }
    // The limits are wide, from 4 to 32 goals over three matches and both teams. They catch a game
    // that has stopped working, not a small change of balance.
    EXPECT_NEAR(sum.goals, 18, 14);
    EXPECT_GT(sum.shotsSaved, sum.shotsOnTarget / 4);
    EXPECT_GT(sum.passesReceived, sum.passes / 2);
}

TEST_F(Soak, MatchesWithBombsOrAShortSquadAreSoundToo) {
    // 2 is the level with bombs and 7 the one with the short squad in match_flow_test.cpp. With
    // two seeds each, this plays six matches.
    for (const int level : {2, 7, 12}) {
        for (const std::uint64_t seed : {1, 2}) watch(playtest::BotStyle::Play, level, seed, GameMode::WORLDMAP);
    }
}

// Opponent 1 starts in the second half, which keeps the repeated matches below short.
constexpr int kLastQuarterHour = 1;

TEST_F(Soak, TheSameSeedAndInputGiveTheSameMatch) {
    const double first = watch(playtest::BotStyle::Play, kLastQuarterHour, 5).fingerprint;
    // Compared exactly, without a tolerance, since the smallest difference means that the two
    // matches diverged. The other seed must differ, which shows that the fingerprint does react to
    // the play.
    EXPECT_EQ(watch(playtest::BotStyle::Play, kLastQuarterHour, 5).fingerprint, first);
    EXPECT_NE(watch(playtest::BotStyle::Play, kLastQuarterHour, 6).fingerprint, first);
}

TEST_F(Soak, ALaunchAfterAnotherInTheSameProcessPlaysAsInANewOne) {
    const double inNewProcess = watch(playtest::BotStyle::Play, kLastQuarterHour, 5).fingerprint;
    // Both launches here, in the test's own process, each with a data folder of its own.
    const auto startMatch = [&](Game& game, int opponent) {
        ASSERT_TRUE(game.waitUntil([] { return bool(CoreLevels::instance); }, 30));
        playtest::loadMatch(game, GameMode::QUICK_MATCH, "America", opponent);
    };
    {
        // The earlier game has another seed and opponent and is dropped in the middle of play, to
        // leave behind as much state as it can. The block destroys it before the next one is
        // built, and the folder, declared first, goes after the game that uses it.
        const ScratchFolder earlier;
        setup.dataFolder = earlier.path();
        setup.seed = 6;
        Game game(setup, screenSize);
        startMatch(game, 12);
        playtest::kickOff(game);
        game.wait(20);
    }
    const ScratchFolder fresh;
    setup.dataFolder = fresh.path();
    // Same seed and opponent as in the new process, so a differing fingerprint means that
    // something survived the earlier game.
    setup.seed = 5;
    Game game(setup, screenSize);
    startMatch(game, kLastQuarterHour);
    EXPECT_EQ(playtest::watchMatch(game, playtest::BotStyle::Play).fingerprint, inNewProcess);
    // The count belongs to this process, so it takes in the faults of both games.
    EXPECT_EQ(engine::faultCount(), 0);
}

}  // namespace
