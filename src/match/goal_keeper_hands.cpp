// Catching, holding and throwing.

#include "engine/animation/animator.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "engine/random.h"
#include "match/animation_parameters.h"
#include "match/ball.h"
#include "match/core_game.h"
#include "match/goal_keeper.h"
#include "shell/sound_effect_manager.h"

using enum GoalKeeper::GoalKeeper_State;
using namespace motion;

namespace {

/// In metres a second; stopping a slower ball is no save.
constexpr float kSaveSpeed = 2;
// A ball below the first is just picked up, and one above the second is caught over the head.
constexpr float kAnkleHeight = 0.35f, kChestHeight = 1.3f;
// Counted by waitToPass; the step back towards home falls inside it.
constexpr float kHoldSeconds = 3;
/// The share of the throw's clip at which the ball leaves the hand.
constexpr float kRelease = 0.65f;
// The pull grows with the distance to the receiver: 10 metres give 5000 newtons.
constexpr float kThrowNewtonsPerMetre = 500;

}  // namespace

// Sets only the pose. Ownership and the kinematic flag are left to grip or to the caller.
void GoalKeeper::hold() {
    Ball->placeAt(hand_bone.position());
    Ball->object().setRotation(hand_bone.rotation());
}

// Repeated on each frame of a hold, because the hand moves with the animation and the ball is not
// attached to it.
void GoalKeeper::grip() {
    Ball->owner = object();
    Ball->BallRigidbody->setKinematic(true);
    hold();
}

void GoalKeeper::stopBall(const engine::Contact& contact) {
    const bool mayBeSave = state != STOLE_BALL && state != UP_WITH_BALL && state != PASS_HAND;
    // A kinematic ball is already held, so touching it is no save.
    if (!mayBeSave || Ball->BallRigidbody->isKinematic() || glm::length(contact.relativeVelocity) <= kSaveSpeed) return;
    // catchBall returns before its own sound when he is diving, so the sound is played here.
    if (isDiving()) playSound(kick);
    SoundEffectManager::goodSaveSound();
}

void GoalKeeper::catchBall(float height) {
    coreGame->lastTouched = object();
    Ball->endPass();
    grip();
    // Tells fly to keep the ball in the hand and to end the dive in GET_BALL.
    if (isDiving()) despeje = true;
    // Further contacts with a ball he already holds stop here, so the catch does not restart.
    if (!hasHandsFree()) return;

    playSound(kick);
    // A ball at 1.5 goes over the head and one at 0.8 into a low catch. One at 0.2 starts no clip,
    // so keepBall can go straight on to waiting unless the blend value is still that of a low
    // catch.
    state = height > kChestHeight ? GET_BALL_UP : GET_BALL;
    if (height < kAnkleHeight) return engine::log("working");
    startNewAnimation(kAction, state == GET_BALL_UP ? kHighCatchClip : kLowCatchClip);
}

// A catch is over when the rest state has replaced its blend value.
void GoalKeeper::keepBall() {
    grip();
    if (state == GET_BALL_DOWN) {
        if (blend() == kPickUpClip) return;
        startNewAnimation(kAction, kHoldClip);
        state = UP_WITH_BALL;
    } else if (state == UP_WITH_BALL) {
        if (blend() == kHoldClip) return face(centro_campo->position());
        // Runs only after the hold clip has ended, and adds a pause before the countdown to the
        // throw.
        timeToSacar -= engine::deltaTime();
        if (timeToSacar < 0) waitToPass();
    } else if (blend() != (state == GET_BALL ? kLowCatchClip : kHighCatchClip)) {
        waitToPass();
    }
}

void GoalKeeper::waitToPass() {
    // waitToPass runs on each frame of the wait, so these orders are given again every time.
    for (const auto& player : players) player->get<Player>()->SetState(Player::Player_State::GO_ORIGIN);
    for (const auto& player : oponents) player->get<Player>()->SetState(Player::Player_State::MOVE_AUTOMATIC);
    timeToWaitForThrow += engine::deltaTime();
    stopAnimation(kWalk);

    const bool isTimeToStepBack = timeToWaitForThrow > 1.5f && timeToWaitForThrow <= 2.3f;
    // He gets 0.8 seconds to step back, and only when he is at least half a metre from home.
    if (isTimeToStepBack && glm::distance(position(), initial_Position) >= 0.5f) {
        face(initial_Position);
        SelectWalkOrPlay(0);
        advance(4 * currentAcceleration);
        accelerate();
    }
    if (timeToWaitForThrow <= kHoldSeconds) return;

    timeToSacar = engine::randomReal(1, 2);
    timeToWaitForThrow = 0;
    // The flag must be on before throwBall runs, since it takes a cleared flag as the end of the
    // throw.
    playAnimation(kThrow);
    state = PASS_HAND;
    keeperThrow = true;
}

void GoalKeeper::throwBall() {
    face(centro_campo->position());
    // Keeps the departing ball from hitting his own body and being caught again. walkHome and
    // returnToGoal switch the capsule back on.
    capsuleCollider->setEnabled(false);

    engine::Rigidbody& body = *Ball->BallRigidbody;
    const auto playing = animator->currentState();
    if (body.isKinematic()) grip();
    if (body.isKinematic() && playing.name == kThrow && playing.normalisedTime > kRelease) {
        const engine::Vec3 target = SetPlayerToPassWithHand();
        // Must precede the force, which a kinematic body ignores. It also makes the release happen
        // once, as both tests above need a kinematic ball.
        body.setKinematic(false);
        body.addForce((target - Ball->position()) * kThrowNewtonsPerMetre);
    }
    if (animator->getBool(kThrow)) return;
    // Has to happen before the state changes: GO_ORIGIN_GOALKEEPER counts as free hands, and
    // onFrame would turn an owned ball into a new catch.
    if (hasBall()) Ball->owner = nullptr;
    state = GO_ORIGIN_GOALKEEPER;
}

engine::Vec3 GoalKeeper::SetPlayerToPassWithHand() {
    const auto& team = isOwnKeeper() ? players : oponents;
    if (team.empty()) return centro_campo->position();
    const auto nearest = SearchPlayerNearBall(team);
    // With nobody suitable in front, the first of the team receives the ball. Choosing also
    // changes the receiver's state, so call this once for each throw.
    Player& receiver = *(nearest ? nearest : team.front())->get<Player>();
    receiver.SetState(isOwnKeeper() ? Player::Player_State::PICK_BALL : Player::Player_State::WAITING_FOR_PASS);
    if (isOwnKeeper()) receiver.face(Ball->position());
    return receiver.position();
}

engine::Handle<engine::Object> GoalKeeper::SearchPlayerNearBall(
    const std::vector<engine::Handle<engine::Object>>& arrayPlayers) const {
    // Considers only players more than 2 metres ahead of him, as he faces at that moment.
    return Ball->nearestOf(arrayPlayers,
                           [&](const Player& player) { return object().toLocal(player.position()).z > 2; });
}
