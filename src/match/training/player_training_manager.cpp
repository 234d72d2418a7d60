/*
 * Runs the lesson as a chain: a prompt sets the step, a report from outside marks it done, and a
 * delayed call opens the next. The usual order is collecting the ball, passing, shooting,
 * sprinting and free practice. The step is static, while the flags of finished steps belong to the
 * object. When the ball has been loose too long the lesson falls back to collecting it, and the
 * flags then tell where to resume.
 */
#include "match/training/player_training_manager.h"

#include <initializer_list>

#include "career/game_mode_manager.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "engine/scene/scene.h"
#include "engine/ui/tween_components.h"
#include "match/ball.h"
#include "shell/menu_manager.h"
#include "shell/sound_effect_manager.h"
#include "state/controller_script.h"
#include "state/tags.h"

namespace {

using Objects = std::initializer_list<engine::Handle<engine::Object>>;

constexpr std::string_view kPraise = "Great!!!";
constexpr float kStepGapSeconds = 1;
constexpr float kLastGapSeconds = 0.5f;
constexpr float kFreePracticeSeconds = 10;
constexpr float kLostBallSeconds = 2;
constexpr float kShootingZoneMarginMetres = 0.5f;

void show(Objects objects) {
    for (const auto& object : objects) object->setActive(true);
}

void hide(Objects objects) {
    for (const auto& object : objects) object->setActive(false);
}

void tick(engine::Object& mark) {
    mark.get<engine::TweenScale>()->setEnabled(true);
}

}  // namespace

void PlayerTrainingManager::onCreate() {
    GameModeManager::mode = GameMode::TRAINING;
    // A second manager removes itself before it can reset the step of the lesson already running.
    if (tInstance) {
        engine::log("DESTROY");
        setEnabled(false);
        return object().destroy();
    }
    tInstance = this;
    // An earlier training of this run has left its last step behind.
    state = TutorialState::NO_OWNER;
    goalCube = engine::findByTag(tags::kTrainingGoal);
    ball = engine::findByTag<Ball>(tags::kBall);
    hide({goalPointer});
}

void PlayerTrainingManager::onStart() {
    hide({shootArrow, arrow, passButton, shootButton, sprintButton, powerButton, cameraButton});
    SoundEffectManager::stopMenuBackgroundSound();
    SoundEffectManager::playMatchBackgroundSound();
    message->setText("lets start training.");
    callAfter(kStepGapSeconds, &PlayerTrainingManager::callCollectBall);
}

void PlayerTrainingManager::onFrame() {
    if (ball->owner) {
        timeWithoutBall = 0;
        const float toGo = ball->owner->position().z - goalCube->position().z;
        // The goal lies towards lower z: with the goal at -40, an owner at -39 still sees the
        // arrow and one at -39.6 does not. Once the ball is struck this line is no longer reached,
        // so the arrow keeps the state it had at the last touch, and TrainingCoach::reportSteps()
        // reads that to tell whether the shot came from inside the zone.
        if (state == TutorialState::SHOOT) shootArrow->setActive(toGo >= kShootingZoneMarginMetres);
        return;
    }
    timeWithoutBall += engine::deltaTime();
    // Without movementFlag the prompt would be given again every frame, since the time goes on
    // growing until somebody owns the ball. collectedBall() clears the flag for the next loss.
    if (timeWithoutBall > kLostBallSeconds && !movementFlag) {
        callCollectBall();
        movementFlag = true;
    }
}

void PlayerTrainingManager::instruct(TutorialState step, std::string_view text) {
    state = step;
    message->setText(text);
}

void PlayerTrainingManager::callCollectBall() {
    instruct(TutorialState::NO_OWNER, "control your player with joystick");
    show({arrow});
    hide({shootArrow});
}

void PlayerTrainingManager::collectedBall() {
    instruct(TutorialState::OWNER, kPraise);
    hide({arrow, ballPointer});
    movementFlag = false;
    callAfter(kStepGapSeconds, &PlayerTrainingManager::callNextStep);
}

void PlayerTrainingManager::joystickCompleted() {
    // The step stays at NO_OWNER, because the ball is still to be collected and collectedBall() is
    // reported only from that step.
    message->setText(kPraise);
    hide({ballPointer});
}

// Resumes by what is already done. A pupil who loses the ball during the shooting step has only
// passFlag set, so collecting it again brings him back to callShoot().
void PlayerTrainingManager::callNextStep() {
    if (!passFlag && !shootFlag && !sprintFlag) return callPass();
    if (passFlag && !shootFlag && !sprintFlag) return callShoot();
    if (passFlag && shootFlag) return sprintFlag ? callCamera() : callSprint();
    tutorialCompleted();
}

void PlayerTrainingManager::callPass() {
    instruct(TutorialState::PASS, "give pass to other player");
    show({passButton});
}

void PlayerTrainingManager::PassCompleted() {
    instruct(TutorialState::PASS_PERFORMED, kPraise);
    passFlag = true;
    hide({passButton, passPointer});
    tick(*passFlagObject);
    callAfter(kStepGapSeconds, &PlayerTrainingManager::callShoot);
}

void PlayerTrainingManager::callShoot() {
    instruct(TutorialState::SHOOT, "go inside Defensive End (DE) & shoot the ball");
    show({shootArrow, goalPointer, shootButton});
}

void PlayerTrainingManager::ShootCompleted() {
    // Leaving SHOOT at once keeps a further shot from being counted and stops onFrame() from
    // showing the arrow again.
    instruct(TutorialState::SHOOT_PERFORMED, kPraise);
    shootFlag = true;
    hide({goalPointer, shootArrow, shootButton, shootPointer});
    tick(*shootFlagObject);
    callAfter(kStepGapSeconds, &PlayerTrainingManager::callSprint);
}

void PlayerTrainingManager::callSprint() {
    instruct(TutorialState::SPRINT, "press sprint button while running");
    show({sprintButton});
}

void PlayerTrainingManager::SprintCompleted() {
    message->setText(kPraise);
    sprintFlag = true;
    tick(*sprintFlagObject);
    hide({sprintButton, sprintPointer});
    callAfter(kLastGapSeconds, &PlayerTrainingManager::tutorialCompleted);
}

// Reached through callNextStep() when the ball is collected with all three flags set;
// SprintCompleted() itself goes straight on to the end.
void PlayerTrainingManager::callCamera() {
    instruct(TutorialState::CAMERA, "press camera button to view two other camera angles.");
    show({cameraButton});
}

void PlayerTrainingManager::cameraChanged() {
    message->setText(kPraise);
    callAfter(kLastGapSeconds, &PlayerTrainingManager::tutorialCompleted);
}

void PlayerTrainingManager::tutorialCompleted() {
    instruct(TutorialState::FINISHED, "do more practice and be the best footfaller");
    show({exitButton, passButton, shootButton, sprintButton, cameraButton});
    callAfter(kFreePracticeSeconds, &PlayerTrainingManager::goToMapMenu);
}

void PlayerTrainingManager::goToMapMenu() {
    // The exit button can lead here while a step or the end of free practice is still scheduled,
    // so those calls are dropped before the scene changes.
    cancelCalls();
    SoundEffectManager::stopMatchBackgroundSound();
    SoundEffectManager::playMenuBackgroundSound();
    MenuManager::state = MenuManager::MenuState::MAP_MENU;
    ControllerScript::LoadLevelMenuScene();
}
