/*
 * The pass, kick, sprint and power buttons mostly set flags, on the ball or here, and the frame
 * loop acts on those kept here. Each frame runs the sprint bar and, outside training, the power
 * meter. Both work with a counter that must fall to 0 before the button answers again, and both
 * publish their state through ControllerScript. In training, releasing the pass or sprint button
 * may also complete a step of the tutorial.
 */
#include "presentation/hud/hud_button_listener.h"

#include <algorithm>
#include <cmath>

#include "career/challenges/core_levels.h"
#include "career/game_mode_manager.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/tween.h"
#include "match/ball.h"
#include "match/core_game.h"
#include "match/player.h"
#include "match/training/player_training_manager.h"
#include "presentation/menus/pause_menu_listener.h"
#include "state/controller_script.h"
#include "state/sprite_paths.h"
#include "state/tags.h"

namespace {

constexpr float kCounterLimit = 100;
// A sprint from a full bar lasts 100 / 30, about 3.3 seconds, and recovering from an empty one
// takes 100 / 20 = 5.
constexpr float kSprintDrainPerSecond = 30;
constexpr float kSprintRecoveryPerSecond = 20;
// A spent power shot is back after 100 / 2.5 = 40 seconds; the starting counter of 60 needs 24.
constexpr float kPowerChargePerSecond = 2.5f;
constexpr float kShortestPowerRunMetres = 11.5f;
constexpr float kPassCheckDelaySeconds = 2;
constexpr float kRunClip = 1;

// Counters run the opposite way to the bars: 0 is full, 100 is empty and 25 gives 0.75. The clamp
// is needed because a frame's step can carry a counter a little past either end.
float reserveOf(float counter) {
    return std::clamp(1 - counter / kCounterLimit, 0.0f, 1.0f);
}

engine::Colour sprintColour(float reserve) {
    if (reserve > 0.7f) return {0, 1, 0};
    return reserve > 0.5f ? engine::Colour{1, 0.9215686f, 0.0156863f} : engine::Colour{1, 0, 0};
}

bool isTraining() {
    return GameModeManager::mode == GameMode::TRAINING;
}

bool isTrainingStep(PlayerTrainingManager::TutorialState step) {
    // Callers go straight on to use tInstance, so it has to be checked here.
    return isTraining() && PlayerTrainingManager::tInstance && PlayerTrainingManager::state == step;
}

}  // namespace

void HudButtonListener::onCreate() {
    share = this;
}

void HudButtonListener::onStart() {
    if (isTraining()) return;
    team1flag->setSprite(sprites::flag(ControllerScript::team1Name));
    team2flag->setSprite(sprites::flag(ControllerScript::team2Name));
}

void HudButtonListener::onDestroy() {
    // The toggles outlive the scene, and the next one must not begin in the middle of a sprint or a power run.
    ControllerScript::sprintEnabled = ControllerScript::powerEnabled = false;
}

void HudButtonListener::onFrame() {
    runSprintBar();
    if (!isTraining()) runPowerMeter();
}

void HudButtonListener::runSprintBar() {
    if (isSprintButtonPressed) sprintCounter += kSprintDrainPerSecond * engine::deltaTime();
    // Comes before the recovery, so a sprint that has used up the bar starts to recover in the
    // same frame.
    if (sprintCounter >= kCounterLimit) isSprintButtonPressed = false;
    if (sprintCounter > 0 && !isSprintButtonPressed) sprintCounter -= kSprintRecoveryPerSecond * engine::deltaTime();
    // Published after the limit check, so the rest of the game does not see a sprint that has just
    // run out.
    ControllerScript::sprintEnabled = isSprintButtonPressed;
    sprintBar->fillAmount = reserveOf(sprintCounter);
    sprintBar->colour = sprintColour(sprintBar->fillAmount);
}

// Recharges the counter, offers the button when a power shot may be armed, and ends an armed one
// when the ball is lost. The fill and the button are set from the counter before it is refilled
// below, so they show a new arming one frame later.
void HudButtonListener::runPowerMeter() {
    if (powerCounter > 0 && !isPowerButtonPressed) powerCounter -= kPowerChargePerSecond * engine::deltaTime();
    powerSliderSprite->fillAmount = reserveOf(powerCounter);
    powerButton->setActive(mayArmPowerShot());
    // A loose ball or one held by the opponents disarms the shot, and the ball's collider is
    // switched on in every such frame.
    if (!sphere->owner || sphere->isHeldBy(tags::kOpponent)) {
        isPowerButtonPressed = false;
        sphere->collider->setEnabled(true);
    }
    // Holding the counter at its limit while armed means that the full 40 seconds begin only after
    // the shot is disarmed.
    if (isPowerButtonPressed) powerCounter = kCounterLimit;
    ControllerScript::powerEnabled = isPowerButtonPressed;
}

// The owner is tested for null before its tag is read, and the tag before the Player is fetched,
// so the order of the conditions matters. The distance is taken from the holder to that player's
// own goalPosition.
bool HudButtonListener::mayArmPowerShot() const {
    const engine::Handle<engine::Object> owner = sphere->owner;
    if (powerCounter > 0 || !owner || owner->tag != tags::kOwnPlayer) return false;
    return CoreGame::inGame->state == CoreGame::InGameState::PLAYING &&
           glm::distance(owner->position(), owner->get<Player>()->goalPosition->position()) > kShortestPowerRunMetres;
}

void HudButtonListener::passButtonPressed() {
    sphere->pressiPhonePassButton = true;
}

void HudButtonListener::passButtonReleased() {
    sphere->pressiPhonePassButton = false;
    // Success can't be told at the release, so the tutorial looks at the ball two seconds later.
    if (isTraining()) callAfter(kPassCheckDelaySeconds, &HudButtonListener::checkForSuccessfulPass);
}

void HudButtonListener::checkForSuccessfulPass() {
    // Whoever holds the ball by then counts; the step is asked again because it may have changed
    // during the wait.
    if (isTrainingStep(PlayerTrainingManager::TutorialState::PASS) && sphere->owner) {
        PlayerTrainingManager::tInstance->PassCompleted();
    }
}

void HudButtonListener::kickButtonPressed() {
    // A power run presses the button anew in every frame.
    if (!sphere->pressiPhoneShootButton) engine::log("pressed");
    sphere->pressiPhoneShootButton = true;
}

void HudButtonListener::kickButtonReleased() {
    engine::log("released");
    sphere->pressiPhoneShootButton = false;
    // The flag above is also false when nothing was pressed, so this second one is what marks a
    // release.
    sphere->pressiPhoneShootButtonEnded = true;
}

void HudButtonListener::sprintButtonPressed() {
    // A sprint broken off early must recover completely before the next: even a counter of 5
    // refuses the press, for about a quarter of a second.
    if (!sphere->controlPlayer || sprintCounter > 0) return;
    if (sphere->controlPlayer->get<Player>()->isPlaying("moving", kRunClip)) isSprintButtonPressed = true;
}

void HudButtonListener::sprintButtonReleased() {
    // A bar below full stands for a sprint that was really run, so a press that was refused with a
    // full bar completes nothing. The check comes before the flag is cleared, though it reads only
    // the bar.
    if (isTrainingStep(PlayerTrainingManager::TutorialState::SPRINT) && sprintBar->fillAmount != 1) {
        PlayerTrainingManager::tInstance->SprintCompleted();
    }
    isSprintButtonPressed = false;
}

void HudButtonListener::powerButtonPressed() {
    // The countdown stops at 0 or slightly below it, so a test for exactly 0 could miss.
    if (powerCounter <= 0) isPowerButtonPressed = true;
}

void HudButtonListener::pauseButtonClicked() {
    PauseMenuListener::openUnlessPaused();
}

void HudButtonListener::skipCelebrationState() {
    CoreGame::inGame->skipCelebration();
}

void HudButtonListener::joystickDummyButtonClicked() {
    joystickDummyButton->setActive(false);
}

void HudButtonListener::goldenShoeButtonPressed() {
    engine::log("golden Shoe");
}

void HudButtonListener::showNotificationLabelForText(std::string_view text, float animationDuration) {
    notificationLabel->object().setActive(true);
    notificationLabel->setText(text);
    const auto hide = [self = engine::Handle<HudButtonListener>(this)] { self->hideNotificationLabel(); };
    // Unscaled, so notices still move while the time scale is 0. The end of the growth starts the
    // hiding.
    engine::scaleTo(notificationLabel->object(), engine::Vec3{1},
                    {.seconds = animationDuration, .unscaled = true, .onComplete = hide});
}

void HudButtonListener::hideNotificationLabel() {
    const auto putAway = [label = notificationLabel] { label->object().setActive(false); };
    engine::scaleTo(notificationLabel->object(), engine::Vec3{0},
                    {.seconds = 0.2f, .delay = 1, .unscaled = true, .onComplete = putAway});
}

// Challenges of other types leave the label as it is.
void HudButtonListener::statusUpdate() {
    const std::string_view type = CoreLevels::currentLevel().challengeType;
    if (type == challenges::kPass) {
        ppgLabel->setText("Pass : {}", CoreLevels::instance->passPerGoals);
    } else if (type == challenges::kTimeLapse) {
        // timeMatch is in game seconds: at 2700 the label says 90 - 45 = 45 min.
        ppgLabel->setText("Time Remaining\n{} min", std::lround(90 - CoreLevels::instance->timeMatch / 60));
    }
}
