/*
 * A state machine for the keeper: each frame runs the one handler that fits the current state, and
 * the handlers, the contacts and outside callers move it on. At rest he watches the ball and may
 * run out; a contact or a dive can give him the ball, which he holds, throws, and then walks home.
 * Animation takes part in the control flow, since the dive, catch and throw steps read the
 * animator's flags and blend value to learn when a clip is over. The capsule is shared too: a dive
 * lays it down and a throw switches it off, so later states must restore it.
 */
#include "match/goal_keeper.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/clock.h"
#include "engine/scene/scene.h"
#include "match/animation_parameters.h"
#include "match/ball.h"
#include "match/core_game.h"
#include "state/clip_names.h"
#include "state/controller_script.h"
#include "state/game_constants.h"
#include "state/tags.h"

using engine::Vec3;
using enum GoalKeeper::GoalKeeper_State;
using namespace motion;

namespace {

/// Within `distance` of the keeper the ball is worth coming out for, at `speed` in metres a second.
struct Sortie {
    float distance;
    // Multiplied by currentAcceleration in runOut, so he does not start at this speed.
    float speed;
};
// A loose ball draws him from 8 metres, a rival carrier from 5, and a carrier of either team from
// 2.
constexpr Sortie kForLooseBall{8, 8}, kAtCarrier{5, 10}, kSmother{2, 15};

constexpr float kWalkSpeed = 4;
// Ends the walk even when something keeps him from reaching his spot.
constexpr float kLongestWalkSeconds = 1.5f;
constexpr float kTurnSharpness = 6.25f;
constexpr Vec3 kStandingCentre{0, 0.91f, 0};
/// The share of a dive's clip that is spent in the air.
constexpr float kDiveFlight = 0.45f;

float diveClip(GoalKeeper::GoalKeeper_State dive) {
    if (dive == JUMP_LEFT) return kHighDiveLeftClip;
    if (dive == JUMP_RIGHT) return kHighDiveRightClip;
    // Whatever is not one of the other three dives falls through to the low right clip, so pass
    // dive states only.
    return dive == JUMP_LEFT_RASO ? kLowDiveLeftClip : kLowDiveRightClip;
}

}  // namespace

void GoalKeeper::onCreate() {
    Athlete::onCreate();
    // The flag is static and outlives the keeper, so a throw left over from an earlier match must
    // be cleared.
    keeperThrow = false;
    hand_bone = {object(), bones::kRightHand};
    headTransform = {object(), bones::kHead};
    setKeeperPositions();
    // Read after the shift, so that home includes it and returnToGoal does not undo it.
    initial_Position = position();
}

void GoalKeeper::onStart() {
    Athlete::onStart();
    players = engine::findAllByTag(tags::kOwnPlayer);
    oponents = engine::findAllByTag(tags::kOpponent);
}

// A better defence stands further off the line.
void GoalKeeper::setKeeperPositions() {
    // The signs are opposite so that the same value moves the two keepers in opposite directions
    // along the pitch. A value of 50 moves neither.
    const float shift = isOwnKeeper() ? (50 - GameConstants::PLAYER_DEFENCE_VALUE) / 100
                                      : (50 - GameConstants::ENEMY_DEFENCE_VALUE) / -100;
    object().moveBy(engine::kForward * shift);
}

bool GoalKeeper::isOwnKeeper() const {
    return object().tag == tags::kOwnKeeper;
}

bool GoalKeeper::isDiving() const {
    // Relies on the four dives standing next to each other in the enum; a state inserted between
    // them would count as a dive.
    return state >= JUMP_LEFT && state <= JUMP_RIGHT_RASO;
}

bool GoalKeeper::hasHandsFree() const {
    // Also depends on the enum's order: the states before GET_BALL are the free ones. SAQUE_PUERTA
    // counts as busy although he is neither diving nor catching.
    return state < GET_BALL || state == GOAL_KICK;
}

void GoalKeeper::onFrame() {
    // With the clock stopped, the handlers could still change state or move the ball, so they are
    // skipped altogether.
    if (engine::deltaTime() == 0) return;
    coast();
    // A ball in the hand need not touch the body, so a catch cannot wait for the next contact.
    if (hasBall() && hasHandsFree() && coreGame->state == CoreGame::InGameState::PLAYING) state = GET_BALL;

    switch (state) {
        case RESTING: return guard();
        case GO_ORIGIN_GOALKEEPER:
        case GO_ON_SPOT: return walkHome();
        case STOLE_BALL:
        case PICK_BALL: return runOut();
        case GET_BALL:
        case GET_BALL_DOWN:
        case GET_BALL_UP:
        case UP_WITH_BALL: return keepBall();
        case PASS_HAND: return throwBall();
        case JUMP_LEFT:
        case JUMP_RIGHT:
        case JUMP_LEFT_RASO:
        case JUMP_RIGHT_RASO: return fly();
        case SAQUE_PUERTA:
        case GOAL_KICK: return;
    }
}

void GoalKeeper::onLateFrame() {
    constexpr float kWatchesBeyond = 7;
    // Measured along the way he faces, so a ball behind him or up to 7 metres ahead leaves the
    // head to the animation.
    if (object().toLocal(Ball->position()).z > kWatchesBeyond) headTransform.lookAt(Ball->position());
    standOnGround();
    // The ball in his arms overlaps his body, and would push him backwards into the goal.
    engine::Rigidbody& body = *object().get<engine::Rigidbody>();
    // Written on each frame, so the freeze ends by itself once the ball is gone. The height stays
    // free.
    body.freezePosition.x = body.freezePosition.z = hasBall();
}

void GoalKeeper::guard() {
    standCapsule();
    stopAnimation(kAction);
    stopAnimation(kWalk);
    // Without this he would measure the distance to the ball in his own hand and come out for it.
    if (hasBall()) return;
    face(Ball->position());

    const auto comeOut = [&](GoalKeeper_State next, Sortie sortie) {
        state = next;
        stoleSpeed = sortie.speed;
    };
    const float distance = glm::distance(position(), Ball->position());
    if (!Ball->owner) {
        if (distance < kForLooseBall.distance) comeOut(STOLE_BALL, kForLooseBall);
    } else if (distance < kSmother.distance) {
        // Puts him right on the carrier, because runOut does not take the ball itself and leaves
        // that to a contact.
        object().setPosition(Ball->owner->position());
        comeOut(PICK_BALL, kSmother);
    } else if (distance < kAtCarrier.distance && Ball->isHeldBy(isOwnKeeper() ? tags::kOpponent : tags::kOwnPlayer)) {
        comeOut(PICK_BALL, kAtCarrier);
    }
}

void GoalKeeper::walkHome() {
    // A ball that lost its owner while still kinematic would hang in the air; this gives it back
    // to physics.
    if (coreGame->state == CoreGame::InGameState::PLAYING && !Ball->owner) Ball->BallRigidbody->setKinematic(false);
    // throwBall switched the capsule off.
    capsuleCollider->setEnabled(true);
    standCapsule();
    originTime += engine::deltaTime();
    const bool isDone = glm::distance(position(), initial_Position) <= 0.03f || originTime > kLongestWalkSeconds;

    SelectWalkOrPlay(currentAcceleration);
    TurnControlPlayer(initial_Position);
    advance(kWalkSpeed * currentAcceleration);
    accelerate();
    if (!isDone) return;

    originTime = 0;
    // GO_ON_SPOT is kept after arrival, so he stays in this handler until other code changes the
    // state.
    if (state == GO_ORIGIN_GOALKEEPER) state = RESTING;
    stopAnimation(kWalk);
    stopAnimation(kAction);
}

void GoalKeeper::runOut() {
    standCapsule();
    SelectWalkOrPlay(currentAcceleration);
    // Against a carrier he turns at once; towards a loose ball he turns gradually.
    state == PICK_BALL ? object().lookAt(Ball->position()) : TurnControlPlayer(Ball->position());
    advance(stoleSpeed * currentAcceleration);
    currentAcceleration += 2 * accelerationValue * engine::deltaTime();
    // Apart from a corner, the run ends through a catch, a dive or a reset from outside.
    if (coreGame->state == CoreGame::InGameState::CORNER) state = GO_ORIGIN_GOALKEEPER;
}

void GoalKeeper::dive(GoalKeeper_State direction) {
    startNewAnimation(kAction, diveClip(direction));
    state = direction;
}

void GoalKeeper::fly() {
    capsuleCollider->axis = engine::CapsuleCollider::Axis::X;
    // A low dive brings the lying capsule down to the object's origin; a high one keeps it at
    // standing height.
    if (state == JUMP_LEFT_RASO || state == JUMP_RIGHT_RASO) capsuleCollider->centre = {};

    const bool isInClip = animator->getBool(kAction);
    const auto playing = animator->currentState();
    // The name differs while the animator is still on its way into the clip, and he already moves
    // then. Once inside, he moves for the first 45 percent only. At 3 metres a second and 60
    // frames a second that is 0.05 metres a frame.
    if (isInClip && blend() == diveClip(state) && (playing.name != kAction || playing.normalisedTime < kDiveFlight)) {
        const float side = state == JUMP_LEFT || state == JUMP_LEFT_RASO ? -1 : 1;
        object().moveBy(object().right() * side * distanceToJump * engine::deltaTime());
    }
    if (despeje) grip();
    if (isInClip) return;

    standCapsule();
    // Reads and clears the touch in one step, so it cannot leak into the next dive. A touched ball
    // leads to holding it, a missed one to a run after it.
    state = std::exchange(despeje, false) ? GET_BALL : STOLE_BALL;
    stoleSpeed = kForLooseBall.speed;
}

void GoalKeeper::letGo() {
    if (hasBall()) Ball->owner = nullptr;
    despeje = false;
    timeToWaitForThrow = 0;
    stopAnimation(kThrow);
    // A dive is left to finish in fly, which then sees no touch and ends in STOLE_BALL. States
    // with free hands stay as they are.
    if (!hasHandsFree() && !isDiving()) state = GO_ORIGIN_GOALKEEPER;
}

void GoalKeeper::returnToGoal() {
    // Must come before the state is set, since letGo may choose GO_ORIGIN_GOALKEEPER.
    letGo();
    stopAnimation(kShoot);
    capsuleCollider->setEnabled(true);
    object().setPosition(initial_Position);
    state = RESTING;
}

void GoalKeeper::onContactEnter(const engine::Contact& contact) {
    const std::string& tag = contact.other.object().tag;
    if (tag == tags::kOwnPlayer || tag == tags::kOpponent) stepAsideFrom(contact);
    if (tag != tags::kBall || coreGame->state != CoreGame::InGameState::PLAYING) return;
    // Taken first, because catchBall moves the ball to the hand and its height on arrival would be
    // lost.
    const float height = object().toLocal(Ball->position()).y;
    // Has to precede catchBall, which makes the ball kinematic and changes the state, both of
    // which rule out a save.
    stopBall(contact);
    catchBall(height);
}

void GoalKeeper::onContactStay(const engine::Contact& contact) {
    if (contact.other.object().tag != tags::kBall || coreGame->state != CoreGame::InGameState::PLAYING) return;
    // Catches a ball that was already touching him when play began. No save is counted on this
    // path.
    catchBall(object().toLocal(Ball->position()).y);
}

void GoalKeeper::stepAsideFrom(const engine::Contact& contact) {
    const float fromAxis = glm::length(engine::level(contact.point - object().toWorld(capsuleCollider->centre)));
    const float overlap = capsuleCollider->radius - fromAxis;
    // A contact 0.3 from the axis of a capsule of radius 0.4 overlaps by 0.1 and moves him 0.15. A
    // keeper who is not moving is left where he is.
    if (currentAcceleration > 0) object().moveBy(engine::level(contact.normal) * (overlap + 0.05f));
    currentAcceleration = 0;
}

void GoalKeeper::standCapsule() {
    capsuleCollider->axis = engine::CapsuleCollider::Axis::Y;
    capsuleCollider->centre = kStandingCentre;
}

void GoalKeeper::TurnControlPlayer(Vec3 target) {
    turnTowards(target, kTurnSharpness);
}

void GoalKeeper::SelectWalkOrPlay(float result) {
    startNewAnimation(kWalk, result > 0.5f ? kRunClip : kWalkClip);
}

float GoalKeeper::blend() const {
    return animator->getFloat(kBlend);
}

void GoalKeeper::playAnimation(std::string_view name) {
    animator->setBool(name, true);
}

void GoalKeeper::stopAnimation(std::string_view name) {
    // currentAnimation is empty until the first startNewAnimation, which passes it here.
    if (!name.empty()) animator->setBool(name, false);
}

void GoalKeeper::startNewAnimation(std::string_view playAnimationName, float blendValue) {
    // The old flag must go before its name is overwritten. kAction stays on, so one action can
    // follow another by the blend value alone.
    if (blend() != blendValue && currentAnimation != kAction) stopAnimation(currentAnimation);
    currentAnimation = playAnimationName;
    animator->setFloat(kBlend, blendValue);
    playAnimation(currentAnimation);
}

void GoalKeeper::_eventHitGround() {
    playSound(hitGround);
}

void GoalKeeper::playSound(const engine::AudioClipRef& sound) {
    if (ControllerScript::isSoundOn()) object().get<engine::AudioSource>()->playOneShot(sound);
}
