/*
 * Plays the ball dead in a running match and checks how play resumes after throw-ins, corners,
 * goal kicks and goals. The tests run inside inOpenPlay, launch the ball with playBall from a
 * chosen last toucher, then use reaches to wait for a match state under a time limit. Who touched
 * the ball last and where it leaves together decide which side restarts, so the two are chosen as
 * a pair. A throw-in or corner of the user's side stays pending until passButtonPressed is tapped.
 */
#include "engine/scene/scene.h"
#include "match/pitch.h"
#include "match_fixture.h"
#include "presentation/hud/hud_button_listener.h"
#include "state/tags.h"

namespace {

using engine::Vec3;
using enum CoreGame::InGameState;

using SetPieces = MatchTest;

// One way for the ball to leave the pitch and the restart it must cause. lastTouch and takenBy are
// tags, and in each row they belong to opposite sides.
struct BallOut {
    const char* what;
    /// For the first half; the second is its mirror image.
    Vec3 from, velocity;
    std::string_view lastTouch;
    MatchState waitsIn;
    std::string_view takenBy;
};

// The user defends the positive z end here. A ball crossing that end off an opponent is an own
// goal kick, while off an own player it is a corner for the other side.
constexpr BallOut kBallsOut[]{
    {"own throw-in", {17.5f, 2, 4}, {9, 0, 0}, tags::kOpponent, THROW_IN_CHASING, tags::kOwnPlayer},
    {"their throw-in", {-17.5f, 2, -20}, {-40, 0, 0}, tags::kOwnKeeper, THROW_IN_CHASING, tags::kOpponent},
    {"own corner", {9, 2, -26}, {0, 0, -9}, tags::kOpponentKeeper, CORNER_CHASING, tags::kOwnPlayer},
    {"their corner", {-9, 2, 26}, {0, 0, 9}, tags::kOwnPlayer, CORNER_CHASING, tags::kOpponent},
    {"own goal kick", {0, 3, 26}, {0, 0, 30}, tags::kOpponent, GOAL_KICK_KICKING, tags::kOwnKeeper},
    {"their goal kick", {3.8f, 1, -26}, {0, 0, -30}, tags::kOwnPlayer, GOAL_KICK_KICKING, tags::kOpponentKeeper},
};

TEST_F(SetPieces, GoToTheRightSideAtTheRightEndAndPutTheBallIntoPlayInBothHalves) {
    for (const int opponent : {0, 1}) {
        inOpenPlay(
            [&](Game& game, CoreGame& match) {
                // Changing ends flips z alone. The own corner from z -26 with speed -9 becomes one
                // from z 26 with speed 9, while x and y stay as they are.
                const Vec3 mirror{1, 1, opponent == 0 ? 1 : -1};
                // The rows share one match, so each has to finish back in PLAYING before the next
                // ball is launched.
                for (const BallOut& out : kBallsOut) {
                    SCOPED_TRACE(fmt::format("{} in half {}", out.what, opponent + 1));
                    playBall(engine::findByTag(out.lastTouch), out.from * mirror, out.velocity * mirror);
                    ASSERT_TRUE(reaches(game, out.waitsIn, 3));
                    game.runFrames(2);
                    // Corners keep their taker in candidateToThrowIn just as throw-ins do; a goal
                    // kick has the keeper instead.
                    const auto taker = out.waitsIn == GOAL_KICK_KICKING ? match.goalKeeper : match.candidateToThrowIn;
                    const Vec3 spot = taker->position();
                    EXPECT_EQ(taker->tag, out.takenBy);
                    // Compares z alone, mirrored like the launch. For the throw-in from z 4 the
                    // taker must stand between 1 and 7 in the first half.
                    EXPECT_NEAR(spot.z, out.from.z * mirror.z, 3);

                    // An own goal kick does not wait for the user, because its taker carries
                    // kOwnKeeper and not kOwnPlayer.
                    EXPECT_EQ(match.isWaitingForUser(), out.takenBy == tags::kOwnPlayer);
                    if (match.isWaitingForUser()) {
                        EXPECT_FALSE(reaches(game, PLAYING, 5));
                        game.tap("passButtonPressed");
                    }
                    ASSERT_TRUE(reaches(game, PLAYING, 4));
                    game.wait(0.4);
                    EXPECT_EQ(match.state, PLAYING);
                    // The state alone could change with the ball still at the taker's feet, so the
                    // ball must also have travelled more than 3 from his spot.
                    EXPECT_GT(glm::distance(match.Ball->position(), spot), 3);
                    EXPECT_TRUE(HudButtonListener::share->Kick->isActive());
                }
            },
            opponent);
    }
}

TEST_F(SetPieces, AnOwnThrowInLandsOnThePitch) {
    inOpenPlay([](Game& game, CoreGame& match) {
        playBall(match.opponents[0], {17.5f, 2, 0}, {9, 0, 0});
        ASSERT_TRUE(reaches(game, THROW_IN_CHASING, 3));
        game.tap("passButtonPressed");
        ASSERT_TRUE(reaches(game, PLAYING, 2));
        game.waitUntil([&] { return match.Ball->position().y < 0.3f; }, 3);
        // The difference is the distance in from the touchline, so the ball has to come down
        // between 7 and 19 inside it.
        EXPECT_NEAR(pitch::kHalfWidth - match.Ball->position().x, 13, 6);
    });
}

TEST_F(SetPieces, FetchingADeadBallDoesNotHandTheThrowInOver) {
    inOpenPlay([](Game& game, CoreGame& match) {
        playBall(match.opponents[0], {17.5f, 2, 0}, {9, 0, 0});
        ASSERT_TRUE(reaches(game, THROW_IN, 1));
        // Hands the dead ball to an own player before the chase starts. The opponent still touched
        // it last in play, so the throw must stay with the user's side.
        match.Ball->owner = match.players[3];
        ASSERT_TRUE(reaches(game, THROW_IN_CHASING, 3));
        EXPECT_EQ(match.candidateToThrowIn->tag, tags::kOwnPlayer);
    });
}

TEST_F(SetPieces, WaitForATakerWhoIsNotFreeYet) {
    inOpenPlay([](Game& game, CoreGame& match) {
        playBall(match.players[0], {17.5f, 2, 0}, {9, 0, 0});
        ASSERT_TRUE(reaches(game, THROW_IN, 1));
        // The throw belongs to the opponents, and for a while none of them can be chosen. The
        // limit of 5 below is longer than the 3 given here, and no tap is needed because the user
        // is not the taker.
        for (const auto& opponent : match.opponents) opponent->get<Player>()->makeUnselectable(3);
        EXPECT_TRUE(reaches(game, PLAYING, 5));
    });
}

TEST_F(SetPieces, TheSideThatConcededKicksOffWithTheOtherOutsideTheCircle) {
    for (const auto formation : {CoreGame::player_config::C3_4_3, CoreGame::player_config::C4_1_5}) {
        inOpenPlay([&](Game& game, CoreGame& match) {
            CoreGame::configState = formation;
            // From x 2.8 this shot goes in, whereas the goal kick row from x 3.8 at the same depth
            // and height goes wide.
            playBall(match.players[0], {2.8f, 1, -26}, {0, 0, -40});
            ASSERT_TRUE(reaches(game, PREPARE_TO_KICK_OFF, 8));
            game.wait(0.5);
            EXPECT_EQ(std::pair(match.score_local, match.score_visiting), std::pair(1, 0));
            EXPECT_TRUE(match.Ball->isHeldBy(tags::kOpponent));
            EXPECT_LT(glm::length(match.Ball->position()), 0.3f);

            int defenders = 0;
            for (const auto& member : match.players) {
                // A z above the radius puts a player both in his own half and outside the circle,
                // so x need not be looked at.
                EXPECT_GT(member->position().z, pitch::kCentreCircleRadius);
                defenders += member->get<Player>()->type == Player::TypePlayer::DEFENDER;
            }
            EXPECT_EQ(defenders, formation == CoreGame::player_config::C3_4_3 ? 3 : 4);
            // The failed wait uses up its full 2, so with the 0.5 before it the kick-off has to
            // fall between 2.5 and 3.5 after the state was reached.
            EXPECT_FALSE(reaches(game, PLAYING, 2));
            EXPECT_TRUE(reaches(game, PLAYING, 1));
        });
    }
}

}  // namespace
