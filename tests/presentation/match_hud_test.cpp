/*
 * Plays matches through the buttons and keys of the HUD and compares what is on screen with the
 * state of the match. Most tests call begin to load a match from the main menu, then kickOff or
 * playUnopposed to get the ball moving. Results are read partly from visible texts and buttons and
 * partly from static fields, so a few frames or a short wait usually come between an input and its
 * check.
 */
#include "career/challenges/core_levels.h"
#include "engine/render/camera.h"
#include "match/player.h"
#include "playtest/bot.h"
#include "playtest/match_control.h"
#include "presentation/hud/goal_indicator.h"
#include "presentation/hud/hud_button_listener.h"
#include "state/controller_script.h"
#include "state/game_constants.h"
#include "state/game_stats_script.h"
#include "support/goals.h"
#include "support/menus.h"

namespace {

using engine::Key;
using engine::Vec3;
using playtest::findButton;
using playtest::showsText;
using State = CoreGame::InGameState;

void begin(Game& game, GameMode mode, int opponent) {
    reachMainMenu(game);
    ControllerScript::userHasRatedApp();
    playtest::loadMatch(game, mode, "America", opponent);
}

/// Leaves an own player alone with the ball in his own half.
void playUnopposed(Game& game) {
    playtest::kickOff(game);
    // With the opponents switched off, nobody can take the ball or end a run early.
    for (const auto& opponent : CoreGame::inGame->opponents) opponent->setActive(false);
    // The owner is used without a check further down, so an own player has to hold the ball before
    // going on.
    ASSERT_TRUE(game.waitUntil([] { return Ball::share->isHeldBy(tags::kOwnPlayer); }, 3));
    game.wait(2);
    Ball::share->owner->setPosition({12, 0, 12});
    game.wait(0.6);
}

/// The sign of z at which the one showing marker points.
float markedEnd() {
    // Adds up the rounded directions of the visible markers. No marker gives 0, and two give 0 or
    // plus or minus 2, so comparing with 1 or -1 also checks that a single one of the pair is
    // showing.
    float end = 0;
    for (const engine::Object* indicator : CoreGame::inGame->goalIndicators->children()) {
        const auto marker = indicator->get<GoalIndicator>()->child;
        if (marker->isActiveInScene()) end += std::round(marker->forward().z);
    }
    return end;
}

using MatchHud = Journey;

TEST_F(MatchHud, TheIntroStatesAMissionOnlyOnTheWorldMapAndHoldsTheClock) {
    launch([](Game& game) {
        begin(game, GameMode::QUICK_MATCH, 3);
        game.press("disableMe");
        game.wait(7);
        EXPECT_TRUE(showsText("Kick-off in minute 70, with the score at 3 - 3"));
        // At the rate measured at the end of this test, 7 seconds of running clock would already
        // show 72:20.
        EXPECT_TRUE(showsText("70:00"));
        EXPECT_FALSE(findButton("passButtonPressed"));

        playtest::loadMatch(game, GameMode::WORLDMAP, "America", 3);
        game.press("disableMe");
        EXPECT_TRUE(showsText("Win a match against women team"));
        playtest::kickOff(game);
        const float start = playtest::gameSeconds();
        game.wait(0.5);
        // Half a second of play moves the match clock by 10, which is twenty match seconds to one
        // real second.
        EXPECT_NEAR(playtest::gameSeconds() - start, 10, 0.4);
    });
}

TEST_F(MatchHud, TheMarkerPointsAtTheGoalToAttackInEitherHalf) {
    launch([](Game& game) {
        reachMainMenu(game);
        // Opponent 0 starts in the first half, where the user attacks towards negative z; opponent
        // 1 starts in the second, after the change of ends.
        for (const auto& [opponent, end] : {std::pair{0, -1.0f}, {1, 1.0f}}) {
            playtest::loadMatch(game, GameMode::QUICK_MATCH, "America", opponent);
            playtest::passIntro(game);
            game.wait(1);
            EXPECT_EQ(markedEnd(), end);
        }
    });
}

TEST_F(MatchHud, ASprintNeedsARunAndAFullBarAndEndsByItself) {
    launch([](Game& game) {
        begin(game, GameMode::QUICK_MATCH, 0);
        playUnopposed(game);
        // Gives the sprint bar time to fill, so that the first refusal is due to standing still
        // and not to an empty bar.
        game.wait(5);
        // Releases Shift before pressing it, because the previous call leaves it down and a held
        // key would not count as a new press.
        const auto sprints = [&] {
            game.key(Key::Shift, false);
            game.key(Key::Shift, true);
            game.runFrames(3);
            return ControllerScript::sprintEnabled;
        };
        EXPECT_FALSE(sprints()) << "standing";
        game.key(Key::Left, true);
        game.wait(1.2);
        EXPECT_TRUE(sprints());
        // Puts the runner back near his own end, with pitch left to run on until the bar is empty.
        Ball::share->owner->setPosition({12, 0, 24});
        game.wait(3.4);
        // Left and Shift are both still held here, so the sprint must have ended without any
        // input. The refusal that follows is then down to the bar, as he is still running.
        EXPECT_FALSE(ControllerScript::sprintEnabled);
        EXPECT_FALSE(sprints()) << "with an empty bar";
    });
}

TEST_F(MatchHud, AFullPowerMeterOffersARunThatEndsInAShot) {
    launch([](Game& game) {
        begin(game, GameMode::QUICK_MATCH, 0);
        playUnopposed(game);
        EXPECT_FALSE(findButton("powerButtonPressed"));
        // The button was missing a moment ago, so this press relies on waiting until the meter has
        // filled and the button appears.
        game.press("powerButtonPressed");
        EXPECT_TRUE(ControllerScript::powerEnabled);
        EXPECT_TRUE(game.waitUntil([] { return Ball::share->hasShoot; }, 4));
        game.runFrames(2);
        EXPECT_FALSE(ControllerScript::powerEnabled);
        // After the shot the run must be switched off and the ball's collider back on, or the ball
        // would pass through things for the rest of the match.
        EXPECT_TRUE(Ball::share->collider->isEnabled());
        // The meter still reads above 95 two frames after the shot, so starting the run does not
        // empty it.
        EXPECT_GT(HudButtonListener::share->powerCounter, 95);
    });
}

TEST_F(MatchHud, EveryViewKeepsTheBallInThePicture) {
    launch([](Game& game) {
        begin(game, GameMode::QUICK_MATCH, 0);
        playtest::kickOff(game);
        playtest::setBot(game, playtest::BotStyle::Play);
        for (int view = 0; view < 3; ++view) {
            int framesInPlay = 0;
            for (int frame = 0; frame < 40 * engine::kFramesPerSecond; ++frame) {
                game.runFrames(1);
                // The count falls back to 0 on any frame outside PLAYING, which lets the ball
                // leave the picture while play is stopped. On the first frame back in play it is
                // 1, and the ball must already be visible.
                framesInPlay = CoreGame::inGame->state == State::PLAYING ? framesInPlay + 1 : 0;
                const Vec3 ball = engine::Camera::current()->toScreen(Ball::share->position());
                // A point behind the camera can still project inside the screen rectangle, so the
                // depth in z has to be positive as well.
                const bool seen = ball.z > 0 && engine::Rect{{}, engine::screenSize()}.contains({ball.x, ball.y});
                ASSERT_TRUE(seen || framesInPlay == 0)
                    << "view " << view << ", " << framesInPlay << " frames into play";
            }
            game.press("changeCameraState");
        }
    });
}

TEST_F(MatchHud, AGoalNamesItsSideAndCanBeSkipped) {
    launch([](Game& game) {
        begin(game, GameMode::QUICK_MATCH, 0);
        playtest::kickOff(game);
        scoreGoal(game);
        game.wait(1);
        EXPECT_TRUE(showsText("Brazil"));
        game.press("skipCelebrationState");
        game.wait(0.1);
        // Skipping must lead straight to the kick-off, take the scorer's name away and bring the
        // pass button back, within a tenth of a second.
        EXPECT_EQ(CoreGame::inGame->state, State::PREPARE_TO_KICK_OFF);
        EXPECT_FALSE(showsText("Brazil"));
        EXPECT_TRUE(findButton("passButtonPressed"));
    });
}

TEST_F(MatchHud, PauseStopsTheMatchAndAQuitIsALossWhateverTheScore) {
    launch([](Game& game) {
        begin(game, GameMode::WORLDMAP, 6);
        playtest::kickOff(game);
        game.press("pauseButtonClicked");
        const float paused = playtest::gameSeconds();
        game.wait(3);
        // Opponent 6 appears as level 7, since the number shown counts from one.
        EXPECT_TRUE(showsText("Level 7 :-  Its almost half time passed, Defend well to win"));
        // Exact equality is intended: at twenty match seconds per second, even one frame of
        // running clock would show.
        EXPECT_EQ(playtest::gameSeconds(), paused);
        game.press("ResumeButtonClicked");
        game.wait(0.2);
        EXPECT_GT(playtest::gameSeconds(), paused);

        game.press("pauseButtonClicked");
        game.press("EndMatchButtonClicked");
        game.wait(5);
        // The user quits without finishing the match, so the win goes to the AI whatever the
        // score, the level stays locked and no round-up button is offered.
        EXPECT_EQ(GameConstants::winner, GameConstants::Winner::AI);
        EXPECT_FALSE(CoreLevels::currentLevel().levelUnlocked);
        EXPECT_FALSE(findButton(playtest::kRoundUpContinue));
    });
}

TEST_F(MatchHud, TheRoundUpTellsHalfTimeFromAnEarlyEnd) {
    launch([](Game& game) {
        begin(game, GameMode::QUICK_MATCH, 0);
        ControllerScript::team2Name = "NPL";
        playtest::kickOff(game);
        // 2700 seconds are 45 minutes, the end of the first half.
        playtest::setGameSeconds(2700);
        ASSERT_TRUE(game.waitUntil([] { return showsText("half time"); }, 3));
        EXPECT_TRUE(showsText("NPL"));
        EXPECT_FALSE(findButton("lineUpButtonClicked"));
        while (!playtest::reachRoundUp(game)) game.wait(1);
        game.tap(playtest::kRoundUpContinue);

        playtest::kickOff(game);
        // Set in the second half, well before full time, so that the end of the match comes from
        // this count and not from the clock.
        GameStatsScript::totalOwnPlayerDeaths = 9;
        ASSERT_TRUE(game.waitUntil([] { return showsText("Game Over"); }, 3));
        game.expectTextsFit();
        while (!playtest::reachRoundUp(game)) game.wait(1);
        game.tap(playtest::kRoundUpContinue);
        game.wait(1);
        EXPECT_EQ(CoreGame::inGame->state, State::BREAK_TIME);
    });
}

}  // namespace
