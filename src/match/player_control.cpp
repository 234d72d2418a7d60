// The player whom the user steers.

#include "engine/clock.h"
#include "engine/random.h"
#include "engine/scene/scene.h"
#include "match/animation_parameters.h"
#include "match/ball.h"
#include "match/core_game.h"
#include "match/player.h"
#include "presentation/hud/hud_button_listener.h"
#include "shell/sound_effect_manager.h"
#include "state/controller_script.h"
#include "state/tags.h"

using enum Player::Player_State;
using namespace motion;

namespace {

// Multiples of the running speed.
constexpr float kRunFactor = 1.5f, kSprintFactor = 2.5f, kPowerRunFactor = 5;
constexpr float kPowerShotDistance = 15;
constexpr float kTurnSharpness = 3.75f;
constexpr float kShotScatterDegrees = 5;
constexpr float kUnselectableSecondsAfterKick = 2;

}  // namespace

void Player::Case_Controlling() {
    if (isOpponent()) return;
    // The user has switched to someone else, so this player goes back to looking after his zone.
    if (Ball->inputPlayer != &object()) {
        state = MOVE_AUTOMATIC;
        return;
    }
    accelerate();
    // Power does nothing special without the ball; he is then moved by the stick alone.
    const bool isPowerRun = ControllerScript::powerEnabled && hasBall();
    if (isPowerRun) {
        face(goalPosition->position());
        playerPower();
    }
    if (Ball->isStickMoved()) {
        steer();
    } else if (!isPowerRun) {
        Reposo();
    }
    obeyButtons();
}

void Player::steer() {
    Ball->controlPlayer = object();
    // With power on, the stick moves him but does not turn him, which leaves the facing towards
    // goal set in Case_Controlling() untouched.
    if (!ControllerScript::powerEnabled) {
        const engine::Vec3 wish = camera_->right() * Ball->fHorizontal + camera_->forward() * Ball->fVertical;
        // The wish is relative to the camera and levelled, so a camera that looks down does not
        // tilt the target into the ground.
        TurnControlPlayer(position() + engine::level(wish));
    }
    SelectWalkOrPlay(currentAcceleration);
    // A running speed of 4.6 becomes 6.9, or 11.5 when sprinting with the ball.
    playerAttackSpeed =
        playerRunningSpeed * (hasBall() && ControllerScript::sprintEnabled ? kSprintFactor : kRunFactor);
    actualVelocityPlayer = advance(playerAttackSpeed * currentAcceleration);
}

// The run holds the shoot button down, and lets it go within range. Meanwhile the ball passes through everyone.
void Player::playerPower() {
    const bool isInRange = glm::distance(position(), goalPosition->position()) < kPowerShotDistance;
    Ball->collider->setEnabled(isInRange);
    if (isInRange) {
        // obeyButtons() shoots only for the player recorded here, so it is set before the button
        // is let go.
        Ball->playerPressing = object();
        return HudButtonListener::share->kickButtonReleased();
    }
    // Uses the playerAttackSpeed left by an earlier steer(): 6.9 would give 34.5 metres a second
    // at full acceleration.
    actualVelocityPlayer = advance(playerAttackSpeed * currentAcceleration * kPowerRunFactor);
    SelectWalkOrPlay(currentAcceleration);
    HudButtonListener::share->kickButtonPressed();
}

void Player::obeyButtons() {
    if (Ball->bPassButton && hasBall()) {
        Ball->timeShootButtonPressed = 0;
        // Starting the pass leaves the ball with him until the clip's event, so hasBall() still
        // holds below and the same press does not also start a tackle.
        startPass();
        UpdateGameStatsPassValues();
    }
    // The release is used up even if no shot follows; otherwise it would fire later, when he next
    // has the ball.
    const bool isShotAsked = std::exchange(Ball->pressiPhoneShootButtonEnded, false);
    if (isShotAsked && hasBall() && Ball->playerPressing == &object()) startShot();
    if (Ball->bPassButton && !hasBall()) startTackle();
    if (Ball->bPassButton) Ball->pressiPhonePassButton = false;
}

void Player::startPass() {
    playAnimation(kAction, kPassClip);
    // Only the timer is set; the end of onFrame() derives the flag from it.
    timeToBeSelectable = kUnselectableSecondsAfterKick;
    state = PASSING;
}

void Player::startShot() {
    const bool isPowerShot = std::exchange(HudButtonListener::share->isPowerButtonPressed, false);
    playAnimation(kAction, isPowerShot ? kPowerShotClip : kShotClip);

    // Every so often a shot is aimed for the user; the more goals scored, the less often.
    if (coreGame && ++coreGame->goalAttempts < coreGame->score_local + 2) {
        // With one goal scored the limit is 3: attempts one and two are scattered by up to 5
        // degrees, the third is aimed and restarts the count. With none scored, every second one
        // is aimed.
        object().turn(engine::kUp, engine::randomReal(-kShotScatterDegrees, kShotScatterDegrees));
    } else if (coreGame) {
        face(engine::findByTag(tags::kOpponentGoal)->position());
        coreGame->goalAttempts = 0;
    }
    timeToBeSelectable = kUnselectableSecondsAfterKick;
    UpdateGameStatsAttackValues();
    state = SHOOTING;
}

void Player::startTackle() {
    SoundEffectManager::playSkitSound();
    playAnimation(kAction, kSlideClip);
    state = TACKLE;
}

void Player::TurnControlPlayer(engine::Vec3 target) {
    turnTowards(target, kTurnSharpness);
}

void Player::SelectWalkOrPlay(float result) {
    // An acceleration of up to 0.5 walks. Sprinting is one shared setting, so it picks the clip
    // for players the user does not steer as well.
    playAnimation(kMoving, result <= 0.5f ? kWalkClip : ControllerScript::sprintEnabled ? kSprintClip : kRunClip);
}
