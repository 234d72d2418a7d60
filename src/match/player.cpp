/*
 * Drives an outfield player frame by frame. onFrame() settles what holds in every state, lets
 * handleState() take one step of the current state, and then runs down the selection timer. The
 * steps set animator parameters and move him, and they change `state` for the next frame to pick
 * up. Kicks are split in two: a start method chooses the clip and the state, and
 * endKickWithItsClip() leaves that state once the clip is no longer playing. The shared Ball tells
 * him who owns it and which buttons are pressed.
 */
#include "match/player.h"

#include "career/challenges/core_levels.h"
#include "engine/animation/animator.h"
#include "engine/clock.h"
#include "engine/random.h"
#include "engine/scene/scene.h"
#include "match/animation_parameters.h"
#include "match/ball.h"
#include "match/core_game.h"
#include "match/goal_keeper.h"
#include "state/clip_names.h"
#include "state/game_constants.h"
#include "state/tags.h"

using enum Player::Player_State;
using namespace motion;

namespace {

constexpr float kOpponentKickOffSeconds = 3;
constexpr float kShotBarPerSecond = 128;
constexpr float kWalkShareOfSpeed = 0.3f;

// Restarts the count of passes that UpdateGameStatsPassValues() builds up. Without a CoreLevels
// instance there is nothing to reset.
void endPassingMove() {
    if (CoreLevels::instance) CoreLevels::instance->passPerGoals = 0;
}

}  // namespace

void Player::onCreate() {
    Athlete::onCreate();
    rightHandBone = {object(), bones::kRightHand};
}

void Player::onStart() {
    Athlete::onStart();
    goalKeeperOponent = engine::findByTag<GoalKeeper>(tags::kOpponentKeeper);
    camera_ = engine::findByTag(tags::kMainCamera);
    players = engine::findAllByTag(tags::kOwnPlayer);
    opponents = engine::findAllByTag(tags::kOpponent);
    takeSpeedsFromSkills();
    SetRandomDistanceToShoot();
    playRestAnimation();
}

// Maps team skills to metres a second. A speed skill of 50 gives ((5 - 2) * 3.5 + 43) / 10 = 5.35;
// an own attack skill of 60 gives ((4 - 2) * 3.5 + 40) / 10 - 0.1 = 4.6.
void Player::takeSpeedsFromSkills() {
    if (isOpponent()) {
        opponentAttackSpeed = ((GameConstants::ENEMY_ATTACK_VALUE / 10 - 3) * 3.5f + 43) / 10 - 0.1f;
    } else {
        playerRunningSpeed = ((GameConstants::PLAYER_ATTACK_VALUE / 15 - 2) * 3.5f + 40) / 10 - 0.1f;
        playerAttackSpeed = playerRunningSpeed;
    }
    const float skill = isOpponent() ? GameConstants::ENEMY_SPEED_VALUE : GameConstants::PLAYER_SPEED_VALUE;
    Speed = ((skill / 10 - 2) * 3.5f + 43) / 10;
}

bool Player::isOpponent() const {
    return object().tag == tags::kOpponent;
}

void Player::makeUnselectable(float seconds) {
    temporallyUnselectable = true;
    timeToBeSelectable = seconds;
}

void Player::onFrame() {
    // Turning costs speed by the frame, and a key could start a kick under the pause menu.
    if (engine::deltaTime() == 0) return;

    standOnGround();
    // Keeps the running clip out of the way until the action clip has played through once.
    if (animator->getBool(kAction) && animator->currentState().normalisedTime <= 1) stopAnimation(kMoving);
    if (animator->getBool(kCelebration) && animator->getFloat(kBlendVal) <= kLastMovingCelebration) advance(1);
    if (coreGame) carryBallForThrowIn();
    if (shouldGetPass) followUpPass();
    // Any other state clears the wait, so each kick-off starts counting from zero.
    if (state != KICK_OFFER) secondsAsTaker_ = 0;

    coast();
    handleState();

    timeToBeSelectable -= engine::deltaTime();
    // The flag is worked out anew from the timer in every frame. To leave a player out for longer,
    // set timeToBeSelectable; a value written to the flag alone lasts only until this line.
    temporallyUnselectable = timeToBeSelectable >= 0;
}

void Player::onLateFrame() {
    if (!coreGame || coreGame->sideTrigger || !hasBall() || Ball->inputPlayer != &object()) return;
    if (Ball->timeShootButtonPressed > 0 && Ball->pressiPhoneShootButton) {
        // Half a second of pressing gives 64, and the bar is full after about 0.78 seconds.
        barPosition = std::min(100.0f, std::trunc(Ball->timeShootButtonPressed * kShotBarPerSecond));
    }
}

// Takes at most one case a frame. States without a case, such as CORNER_KICK, do nothing here,
// though the rest of onFrame() still runs for them.
void Player::handleState() {
    switch (state) {
        case PREPARE_TO_KICK_OFF: return prepareToKickOff();
        case KICK_OFFER: return takeKickOff();
        case RESTING: face(Ball->position()); return Reposo();
        case GO_ORIGIN: return goToOrigin();
        case CONTROLLING: return Case_Controlling();
        case PASSING:
        case SHOOTING: return endKickWithItsClip();
        case MOVE_AUTOMATIC: return moveAutomatically();
        case STOLE_BALL: return chase();
        case OPONENT_ATTACK: return Case_Oponent_Attack();
        case PICK_BALL: return pickBall();
        case TACKLE: return slide();
        case WAITING_FOR_PASS: return waitForPass();
        // The state moves on before the clip starts, and CELEBRATION_WAITING comes back here once
        // the celebration parameter is off.
        case CELEBRATION: state = CELEBRATION_WAITING; return PlayCelebrationAnimation();
        case CELEBRATION_WAITING:
            if (!animator->getBool(kCelebration)) state = CELEBRATION;
            return;
        case SAD: stopAnimation(kMoving); return playAnimation(kIdle, kAlertClip);
        case VICTORY_RUN: state = CELEBRATION_WAITING; return stopAnimation(kMoving);
        case THROW_IN: endPassingMove(); return stopAnimation(kMoving);
        case WALK_OUT_GROUND: face(groundEntryGatePosition->position()); return walkOn();
        case WALK_IN_GROUND: return walkOn();
        default: return;
    }
}

void Player::prepareToKickOff() {
    endPassingMove();
    stopAnimation(kCelebration);
    stopAnimation(kAction);
    Reposo();
    if (Ball) face(Ball->position());
}

void Player::takeKickOff() {
    Reposo();
    secondsAsTaker_ += engine::deltaTime();
    // An opponent kicks off by himself after three seconds; otherwise a pass or shoot press is
    // needed. Both must wait for shouldKickOffNow.
    const bool hasWaited = isOpponent() && secondsAsTaker_ > kOpponentKickOffSeconds;
    if (!coreGame->shouldKickOffNow || !(hasWaited || Ball->bPassButton || Ball->bShootButton)) return;

    startPass();
    // The press is used up; held on, it would send the receiver into a slide.
    Ball->pressiPhonePassButton = Ball->bPassButton = false;
    resetPlayerPos();
}

void Player::endKickWithItsClip() {
    if (state == PASSING) {
        // Outside a match there is no zone to return to play in, so control goes straight back to
        // the user.
        if (!isPlaying(kAction, kPassClip)) state = coreGame ? MOVE_AUTOMATIC : CONTROLLING;
        return;
    }
    if (isPlaying(kAction, kShotClip) || isPlaying(kAction, kThrowInClip) || isPlaying(kAction, kPowerShotClip)) return;
    Ball->timeShootButtonPressed = 0;
    state = MOVE_AUTOMATIC;
}

void Player::walkOn() {
    playAnimation(kMoving, kWalkClip);
    advance(Speed * kWalkShareOfSpeed);
}

void Player::playAnimation(std::string_view animName, float blendValue) {
    animator->setBool(animName, true);
    animator->setFloat(kBlendVal, blendValue);
}

void Player::stopAnimation(std::string_view boolState) {
    animator->setBool(boolState, false);
}

bool Player::isPlaying(std::string_view animName, float blendValue) const {
    // The exact comparison of floats works because callers start and test a clip with the same
    // constant.
    return animator->getBool(animName) && animator->getFloat(kBlendVal) == blendValue;
}

void Player::playRestAnimation() {
    // Reposo() comes here in every frame of rest; the test keeps the idle clip already chosen
    // instead of drawing a new one each time.
    if (!animator->getBool(kIdle)) playAnimation(kIdle, engine::randomInt(1, clips::kIdles.size()));
}

void Player::Reposo() {
    playRestAnimation();
    stopAnimation(kMoving);
}

void Player::PlayCelebrationAnimation() {
    stopAnimation(kMoving);
    // Only the first call picks a clip. Until celebCompleted is cleared, later calls just stop the
    // running.
    if (std::exchange(celebCompleted, true)) return;
    playAnimation(kCelebration, engine::randomInt(0, clips::kCelebrations.size() - 1));
}
