/*
 * Takes a player through the training by steering with a simulated thumb and pressing the buttons
 * as they appear. Pupil works as a control loop: it looks where the target is, turns that into a
 * stick position, lets a moment pass and looks again, until the training's static state reaches
 * the expected step. The tests use it for complete runs and drive the stick or the pause menu
 * directly for the other cases.
 */
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "match/ball.h"
#include "match/pitch.h"
#include "match/training/player_training_manager.h"
#include "playtest/stick_finger.h"
#include "state/controller_script.h"
#include "state/scene_names.h"
#include "support/menus.h"

namespace {

using engine::Key;
using engine::Vec3;
using Step = PlayerTrainingManager::TutorialState;

/// Plays the training with a thumb on the stick, reading nothing that the screen does not show.
class Pupil {
public:
    explicit Pupil(Game& game) : game_(game) {}

    void train() {
        game_.waitForScene(scenes::kTraining);
        game_.wait(1.5);
        EXPECT_FALSE(playtest::findButton("passButtonPressed"));
        fetchBallUntil(Step::PASS);
        game_.press("passButtonPressed");
        game_.wait(1);
        EXPECT_FALSE(playtest::findButton("kickButtonPressed")) << "the pass must not reveal the later buttons";
        fetchBallUntil(Step::SHOOT);

        // The goal line is only a heading here: the run stops as soon as the player is beyond z
        // -19, and the shot is taken from there.
        runUntil([] { return Vec3{0, 0, -pitch::kHalfLength}; }, [] { return player().z < -19; });
        game_.press("kickButtonPressed");
        game_.wait(3.5);
        fetchBallUntil(Step::SPRINT);

        // Aimed once and then held. The thumb stays on the stick while Shift is down, so the
        // sprint happens on the move.
        thumbTowards({0, 0, 20});
        game_.wait(2);
        game_.key(Key::Shift, true);
        game_.wait(0.5);
        game_.key(Key::Shift, false);
        thumb_.lift();
        game_.waitForButton("exitButtonClicked");
        game_.expectTextsFit();
    }

private:
    // Looked up anew on each call, so after a change of control the position is that of the new
    // man.
    static Vec3 player() { return Ball::share->inputPlayer->position(); }

    // Runs until somebody owns the ball, then allows four seconds for the step to change. It
    // throws because a failed gtest assertion would return from this helper alone and let train()
    // go on.
    void fetchBallUntil(Step step) {
        runUntil([] { return Ball::share->position(); }, [] { return bool(Ball::share->owner); });
        if (!game_.waitUntil([&] { return PlayerTrainingManager::state == step; }, 4)) {
            throw std::runtime_error("the training did not move on to step " + std::to_string(static_cast<int>(step)));
        }
    }

    // Asks for the target again at every glance, so a rolling ball is followed. 200 glances of 0.1
    // seconds limit the run to about 20 seconds; reaching that limit is not reported, so a caller
    // who depends on the outcome has to check it.
    void runUntil(const std::function<Vec3()>& target, const std::function<bool()>& isDone) {
        for (int glance = 0; glance < 200 && !isDone(); ++glance) {
            thumbTowards(target());
            game_.wait(0.1);
        }
        thumb_.lift();
    }

    // Projects the direction onto the camera's axes, because the stick is read relative to the
    // view. With right along x and forward along z, a way of (0.6, 0, 0.8) holds the stick at
    // (0.6, 0.8).
    void thumbTowards(Vec3 point) {
        const engine::Camera& camera = *engine::Camera::current();
        const Vec3 way = engine::normalised(engine::level(point - player()));
        thumb_.hold({glm::dot(way, camera.object().right()), glm::dot(way, camera.object().forward())});
    }

    Game& game_;
    playtest::StickFinger thumb_;
};

using Training = Journey;

TEST_F(Training, IsCompletedWithStickAndButtonsTwiceInOneRun) {
    launch([](Game& game) {
        reachMainMenu(game);
        game.press("tutorialButtonClicked");
        Pupil(game).train();
        game.waitForScene(scenes::kMap);

        // PlayerTrainingManager::state is static and still holds the end of the first round, so a
        // second round passes only if the training starts over from its first step. This round is
        // left by the exit button, the first without it.
        ControllerScript::LoadTrainingScene();
        Pupil(game).train();
        game.press("exitButtonClicked");
        game.wait(1);
        EXPECT_EQ(engine::currentScene(), scenes::kMap);
    });
}

TEST_F(Training, RepeatsTheInstructionToAPupilWhoMissesTheBall) {
    launch([](Game& game) {
        reachMainMenu(game);
        game.press("tutorialButtonClicked");
        game.waitForScene(scenes::kTraining);
        game.wait(3);
        playtest::StickFinger thumb;
        thumb.hold({0, -1});
        ASSERT_TRUE(game.waitUntil([] { return playtest::showsText("Great!!!"); }, 2));
        game.wait(2);
        EXPECT_TRUE(playtest::showsText("control your player with joystick"));
    });
}

TEST_F(Training, CanBeRestartedAndQuitFromThePauseMenu) {
    launch([](Game& game) {
        reachMainMenu(game);
        game.press("tutorialButtonClicked");
        game.press("pauseButtonClicked");
        game.press("RestartButtonClicked");
        game.waitForScene(scenes::kTraining);
        game.press("pauseButtonClicked");
        game.press("EndMatchButtonClicked");
        game.waitForScene(scenes::kMap);
        // The time scale outlasts the scene, so a pause that was not undone would show here.
        EXPECT_EQ(engine::timeScale(), 1);
    });
}

}  // namespace
