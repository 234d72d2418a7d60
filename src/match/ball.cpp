/*
 * Moves the ball with its owner and turns the user's controls into orders for the players. Each
 * frame settles the height and the owner, reads the controls and, in open play, chooses who is
 * controlled and who chases. The physics step carries a held ball along or pulls a pass towards
 * its receiver. Both depend on `owner`, which other code also writes, so it is looked at afresh
 * each time. Without a `coreGame`, as in training, a frame ends after the controls are read.
 */
#include "match/ball.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/clock.h"
#include "engine/input/input.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/scene/scene.h"
#include "match/animation_parameters.h"
#include "match/core_game.h"
#include "match/player.h"
#include "state/controller_script.h"
#include "state/tags.h"

using engine::Vec3;
using enum Player::Player_State;

namespace {

constexpr float kSecondsBetweenHandOvers = 0.5f;
constexpr float kRingHeight = 0.08f;
constexpr float kShadowHeight = 0.1f;
/// Newtons for each metre that a pass still has to go.
constexpr float kPassPull = 2.5f;
constexpr float kKickTorque = 1000;
constexpr float kDribbleDegreesPerStep = 20;
/// How far ahead of a power run the ball flies.
constexpr float kPowerRunLead = 4;
constexpr float kLoudestImpactSpeed = 30;

/// A player in the middle of something is not interrupted by the user's control.
void control(engine::Object& footballer) {
    constexpr std::array kBusy{PASSING, SHOOTING, PICK_BALL, CHANGE_DIRECTION, TACKLE, WAITING_FOR_PASS};
    // The object must carry a `Player`, so a keeper may not be passed in.
    Player& player = *footballer.get<Player>();
    if (std::ranges::count(kBusy, player.state) == 0) player.SetState(CONTROLLING);
}

}  // namespace

void Ball::onCreate() {
    share = this;
    ballT = object();
    BallRigidbody = object().get<engine::Rigidbody>();
    collider = object().get<engine::SphereCollider>();
    coreGame = engine::findComponent<CoreGame>();
    shadowBall = engine::findByTag(tags::kBallShadow);
    blobPlayerSelected = engine::findByTag(tags::kSelectionRing);
}

void Ball::onStart() {
    // Until the first pass; in training the first kick may be a shot.
    BallRigidbody->useGravity = !coreGame;
}

void Ball::launch(Vec3 velocity) {
    // Replaces the velocity instead of adding to it, so nothing of the earlier motion remains in
    // the kick.
    BallRigidbody->velocity = velocity;
    const auto spin = [] { return engine::randomReal(-kKickTorque, kKickTorque); };
    BallRigidbody->addTorque(Vec3{spin(), spin(), spin()});
}

void Ball::endPass() {
    isPassing = false;
    passingDest = nullptr;
}

void Ball::onFrame() {
    keepHeight();
    // Noted before an inactive owner is dropped, so that the last holder stays known after leaving
    // the pitch.
    if (owner) lastBallOwner = owner;
    if (owner && !owner->isActiveInScene()) owner = nullptr;
    // Comes after the owner is settled, so a press is not credited to an inactive player, and
    // before the return below, so training has controls too.
    readControls();
    if (!coreGame) return;

    const bool isOpenPlay = coreGame->state == CoreGame::InGameState::PLAYING;
    blobPlayerSelected->setActive(isOpenPlay && !ControllerScript::powerEnabled);
    if (!isOpenPlay) return;
    if (ControllerScript::powerEnabled) {
        // Only a controlled player makes the run that ends the power, so control must not be left behind the ball.
        if (isHeldBy(tags::kOwnPlayer)) control(*(inputPlayer = owner));
        return;
    }
    ActivateNearestPlayer();
    // Opponents are sent after a loose ball or one held by an own player. While anyone else holds
    // it, they get no new orders here.
    if (!owner || isHeldBy(tags::kOwnPlayer)) ActivateNearestOponent();
}

// A ball that hangs in the air may be lying on the goal or on a head; a nudge shakes it off.
void Ball::keepHeight() {
    constexpr float kLowest = 0.09f, kRolling = 0.122f, kAirborne = 1, kLongestFlightSeconds = 1.22f;
    const float height = position().y;
    // Must be tested before the plain airborne case, which would otherwise catch every high ball
    // and only go on counting. After the nudge the count starts anew, so a ball that is still
    // stuck is moved again 1.22 seconds later.
    if (height > kAirborne && timeInAir > kLongestFlightSeconds) {
        object().moveBy({1, 0, 1});
        timeInAir = 0;
    } else if (height > kAirborne) {
        timeInAir += engine::deltaTime();
    } else if (height > kRolling) {
        timeInAir = 0;
    } else if (height < kLowest) {
        setHeight(kLowest);
    }
}

// The keys for passing and shooting press the on-screen buttons.
void Ball::readControls() {
    fHorizontal = engine::stickAxes().x;
    fVertical = engine::stickAxes().y;
    bPassButton = pressiPhonePassButton || engine::wasKeyReleased(engine::Key::Q);
    bShootButton = pressiPhoneShootButton;
    // Not cleared on release, so the player who began the press is still known when the button
    // comes up.
    if (bShootButton && owner) playerPressing = owner;
    // Adds up over the frames of one press and is back at 0 in the first frame that finds the
    // button up.
    timeShootButtonPressed = bShootButton ? timeShootButtonPressed + engine::deltaTime() : 0;
}

engine::Handle<engine::Object> Ball::nearestOf(const std::vector<engine::Handle<engine::Object>>& team,
                                               const std::function<bool(const Player&)>& qualifies) const {
    engine::Handle<engine::Object> nearest;
    float shortest = std::numeric_limits<float>::max();
    for (const auto& member : team) {
        const float distance = glm::distance(member->position(), position());
        // The distance goes first, so the player is looked up and tested only when he would beat
        // the best so far. If nobody passes, the result is empty.
        if (distance >= shortest) continue;
        const Player& player = *member->get<Player>();
        if (!player.isRunning() || player.temporallyUnselectable || (qualifies && !qualifies(player))) continue;
        nearest = member;
        shortest = distance;
    }
    return nearest;
}

void Ball::ActivateNearestPlayer() {
    timeToSelectAgain += engine::deltaTime();
    // The time is counted between choices, and the frames in between keep the last one. Without
    // this, control could flicker between two players about equally near.
    if (timeToSelectAgain > kSecondsBetweenHandOvers) {
        timeToSelectAgain = 0;
        // Both become empty when no own player can be selected; then nobody is put under control
        // until a later choice finds one.
        inputPlayer = lastCandidatePlayer = nearestOf(coreGame->players);
    }
    if (!inputPlayer || !lastCandidatePlayer || inputPlayer->tag != tags::kOwnPlayer) return;

    blobPlayerSelected->setPosition(engine::level(lastCandidatePlayer->position()) + engine::kUp * kRingHeight);
    // Repeated in each frame, so a player who was busy when chosen comes under control as soon as
    // he is done.
    control(*inputPlayer);
}

void Ball::ActivateNearest2ndOponent(const engine::Object* candidate1) {
    // Opponents who tackle, wait for a pass or hold the ball keep what they are doing.
    const auto isFree = [](const Player& player) {
        return player.state != TACKLE && player.state != WAITING_FOR_PASS && !player.hasBall();
    };
    // All free opponents are sent back first and the chaser is picked afterwards; in the other
    // order the loop would undo his new state. This also calls off the previous chaser once
    // another is nearer.
    for (const auto& member : coreGame->opponents) {
        Player& player = *member->get<Player>();
        if (player.isRunning() && !player.temporallyUnselectable && isFree(player)) player.SetState(MOVE_AUTOMATIC);
    }
    const auto chaser = nearestOf(
        coreGame->opponents, [&](const Player& player) { return isFree(player) && &player.object() != candidate1; });
    if (!chaser) return;
    if (candidate1) engine::log("////////////////////3 ");
    chaser->get<Player>()->SetState(STOLE_BALL);
}

void Ball::onPhysicsStep() {
    // Empty for a keeper, who carries no `Player`; his ball is not placed here.
    const auto holder = owner ? owner->get<Player>() : nullptr;
    if (holder && holder->state != TACKLE) dribble(*holder);
    // The pull fades as the ball nears the receiver: 10 metres away it is 25 newtons, 2 metres
    // away only 5.
    if (isPassing && passingDest) BallRigidbody->addForce((passingDest->position() - position()) * kPassPull);
}

void Ball::dribble(Player& holder) {
    const bool isPowerRun = !holder.isOpponent() && ControllerScript::powerEnabled;
    // Opponents have no stick, so their ramp tells whether they move. An own player counts as
    // running while the stick is moved or during a power run.
    const bool rolls = holder.isOpponent() ? holder.currentAcceleration > 0.1f : isStickMoved() || isPowerRun;
    if (rolls) {
        // A full ramp turns the ball by 20 degrees a step, half a ramp by 10. The product is
        // normalised because rounding errors would build up over many steps.
        const float degrees = holder.currentAcceleration * kDribbleDegreesPerStep;
        object().setRotation(
            glm::normalize(engine::fromEuler(holder.object().right() * degrees) * object().rotation()));
    } else {
        BallRigidbody->angularVelocity = {};
    }

    // During the first 40 percent of a power shot the ball stays at the foot, so that the kick
    // meets it.
    const bool isWindingUp = holder.isPlaying(motion::kAction, motion::kPowerShotClip) &&
                             holder.animator->currentState().normalisedTime < 0.4f;
    if (isPowerRun && !ControllerScript::sprintEnabled && !isWindingUp) {
        // Covers a fifth of the remaining way in each step, so the ball glides ahead: a gap of 4
        // metres shrinks to 3.2, then to 2.56.
        placeAt(engine::lerp(position(), holder.position() + holder.object().forward() * kPowerRunLead, 0.2f));
    } else {
        placeAt(holder.nodeBall->position());
    }
}

void Ball::onLateFrame() {
    // Done late in the frame, so that the shadow follows the ball's moves of this same frame.
    if (shadowBall) shadowBall->setPosition(engine::level(position()) + engine::kUp * kShadowHeight);
}

void Ball::onContactEnter(const engine::Contact& contact) {
    // A held ball is placed by hand, which can put it inside the scenery; one and a half radii
    // along the normal bring it out again.
    if (owner && contact.other.object().tag == tags::kScenery)
        object().moveBy(contact.normal * collider->radius * 1.5f);

    const float speed = glm::length(contact.relativeVelocity);
    if (speed <= 1 || !ControllerScript::isSoundOn()) return;
    engine::AudioSource& sound = *object().get<engine::AudioSource>();
    // An impact at 15 plays at half volume, and from 30 on at full. Speeds up to 1 were left
    // silent above, or a resting ball would rattle.
    sound.volume = std::min(1.0f, speed / kLoudestImpactSpeed);
    sound.play();
}
