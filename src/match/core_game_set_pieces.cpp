// Kick-offs, corners, goal kicks and throw-ins.

#include "engine/animation/animator.h"
#include "engine/clock.h"
#include "engine/random.h"
#include "match/animation_parameters.h"
#include "match/ball.h"
#include "match/core_game.h"
#include "match/goal_keeper.h"
#include "presentation/hud/hud_button_listener.h"
#include "services/adverts.h"
#include "shell/sound_effect_manager.h"
#include "state/controller_script.h"
#include "state/game_stats_script.h"
#include "state/tags.h"

using engine::Vec3;
using enum CoreGame::InGameState;
using PlayerState = Player::Player_State;
using KeeperState = GoalKeeper::GoalKeeper_State;
using namespace motion;

namespace {

// Brings the ball back into play after a stoppage. stopPlayFor blows the whistle and holds the
// match for two seconds; after that each handler does one stage of a set piece and writes the
// state of the next. Corners and throw-ins share placeTaker, holdTaker and resumePlay, with the
// taker and his aim kept in fields between steps, while a goal kick is taken by the keeper. In
// corners and goal kicks a kinematic ball is one that has not been kicked yet.
constexpr float kWhistleToSetPieceSeconds = 2;
constexpr float kBallDrag = 0.5f;
constexpr float kCornerBallHeight = 0.18f;
// The shares of their clips at which these kicks meet the ball.
constexpr float kCornerKickTime = 0.4f, kGoalKickTime = 0.425f;
/// How far the stick moves the aim in a step, and how far along the line a throw-in can be aimed; in metres.
constexpr float kAimPerStep = 0.1f, kThrowInAimRange = 2;

/// Counts `seconds` down by a step; true, and back at `delay`, once it has run out.
bool isDue(float& seconds, float delay) {
    seconds -= engine::deltaTime();
    // Reaching exactly zero counts as run out. With a delay of 0.1 and steps of 0.02 seconds the
    // answer is true on about the fifth call, and the refill readies the timer for the next set
    // piece.
    if (seconds > 0) return false;
    seconds = delay;
    return true;
}

void showKickButtons(bool shown) {
    if (HudButtonListener::share) HudButtonListener::share->showKickAndSprint(shown);
}

}  // namespace

// Kick-off

void CoreGame::prepareKickOff() {
    // Comes first because it switches the keepers back on before they are sent to their goals
    // below.
    enablePlayer_BallAfterGoal();
    offerRating();
    SoundEffectManager::stopGoalSound();
    for (const auto& keeper : {goalKeeperOwn, goalKeeperOpponent}) keeper->get<GoalKeeper>()->returnToGoal();
    for (const Team* team : {&players, &opponents}) {
        for (const auto& member : *team) {
            // Whoever has just been lined up still has to drop his celebration and the count of passes.
            Player& player = *member->get<Player>();
            if (player.state != PlayerState::PREPARE_TO_KICK_OFF) player.SetState(PlayerState::RESTING);
        }
    }
    sphere->placeAt(center->position() + engine::kRight * 1.5f);
    sphere->BallRigidbody->setKinematic(false);
    sphere->BallRigidbody->halt();
    sphere->endPass();

    // Only scoredbylocal is read, so the own side also kicks off when neither flag is set.
    const auto& kicker = scoredbylocal ? passer_opponent : passer;
    const auto& receiver = scoredbylocal ? passed_opponent : passed;
    const auto isPairFit = [&] { return kicker && receiver && kicker->isRunning() && receiver->isRunning(); };
    // Someone in the pair may have been injured since it was picked; lining up again chooses the
    // first two of each side who can still run.
    if (!isPairFit()) SetKickOffPositions();
    // A side without two fit players has lost by its injuries, which is seen as soon as play is on.
    if (!isPairFit()) return kickOff();

    placeKickOffPair(*kicker, *receiver);
    if (!scoredbylocal && goalIndicators) goalIndicators->setActive(true);
}

void CoreGame::enablePlayer_BallAfterGoal() {
    for (const Team* team : {&players, &opponents}) {
        for (const auto& member : *team) member->get<Player>()->celebCompleted = false;
    }
    sphere->collider->setEnabled(true);
    // From here on skipCelebration does nothing until the next goal.
    isGoalScored = false;
    showKeepers(true);
    showGameplayHud();
}

void CoreGame::offerRating() {
    // Asks at most once in a match, and only at a kick-off for which the statistics show exactly
    // one own goal, so a match that goes from none to two between kick-offs passes without the
    // question.
    if (!shouldNativeRate || GameStatsScript::ownTeamGoals != 1 || ControllerScript::hasUserRatedApp()) return;
    shouldNativeRate = false;
    adverts::offerRating();
}

void CoreGame::placeKickOffPair(Player& kicker, Player& receiver) {
    const Vec3 spot = engine::level(sphere->position());
    kicker.object().setPosition(spot + engine::kRight * 0.5f);
    kicker.face(spot);
    kicker.stopAnimation(kCelebration);
    kicker.SetState(PlayerState::KICK_OFFER);
    // Relies on the kicker having turned to the ball already. He stands 0.5 to its right, so 3
    // ahead of him is 2.5 beyond the ball, and the two face each other across it.
    receiver.object().setPosition(kicker.position() + kicker.object().forward() * 3.0f);
    receiver.face(spot);
    sphere->owner = kicker.object();
}

void CoreGame::kickOff() {
    for (const Team* team : {&players, &opponents}) {
        for (const auto& member : *team) {
            Player& player = *member->get<Player>();
            // A player in the middle of a pass keeps his state, so that the pass which starts the
            // match is not cut off.
            if (player.state != PlayerState::PASSING) player.SetState(PlayerState::MOVE_AUTOMATIC);
        }
    }
    for (const auto& keeper : {goalKeeperOwn, goalKeeperOpponent})
        keeper->get<GoalKeeper>()->state = KeeperState::RESTING;
    sphere->BallRigidbody->drag = kBallDrag;
    scoredbylocal = scoredbyvisiting = false;
    state = PLAYING;
}

// What corners and throw-ins share

void CoreGame::stopPlayFor(InGameState setPiece) {
    SoundEffectManager::playWhislteSound();
    for (const auto& keeper : {goalKeeperOwn, goalKeeperOpponent}) keeper->get<GoalKeeper>()->letGo();
    // Must be read before the owner is cleared: whoever carries the ball over the line counts as
    // the last to touch it. For a loose ball the earlier value stands.
    if (sphere->owner) lastTouched = sphere->owner;
    sphere->owner = nullptr;
    sphere->endPass();
    sphere->BallRigidbody->setKinematic(false);
    // This wait holds back the handler of the new state; the ball is loose meanwhile and may roll
    // on.
    timeToChangeState = kWhistleToSetPieceSeconds;
    state = setPiece;
}

engine::Handle<engine::Object> CoreGame::SearchPlayerNearBall(const Team& list) const {
    return sphere->nearestOf(list);
}

// The side that did not touch the ball last gets the set piece. whoLastTouched must be filled
// first, as decideCorner and setUpThrowIn do on their first line.
bool CoreGame::isOpponentsSetPiece() const {
    return whoLastTouched->tag == tags::kOwnPlayer || whoLastTouched->tag == tags::kOwnKeeper;
}

// There is nobody to return until placeTaker has found a player.
Player& CoreGame::taker() const {
    return *candidateToThrowIn->get<Player>();
}

/// False when the side has nobody to send yet; the set piece then waits, unless the side has nobody left at all.
bool CoreGame::placeTaker(Vec3 spot, PlayerState role) {
    setAllPlayers(PlayerState::RESTING);
    sphere->owner = nullptr;
    sphere->endPass();
    const Team& side = isOpponentsSetPiece() ? opponents : players;
    candidateToThrowIn = SearchPlayerNearBall(side);
    if (!candidateToThrowIn) {
        const auto isFit = [](const auto& member) { return member->template get<Player>()->isRunning(); };
        // none_of also holds for an empty list, so a side without players cannot keep the match
        // waiting.
        if (std::ranges::none_of(side, isFit)) state = PLAYING;
        return false;
    }
    showKickButtons(false);

    Player& player = taker();
    player.object().setPosition({spot.x, player.position().y, spot.z});
    // The taker now stands where the ball went out, so the search for a mate on the next line
    // would otherwise be likely to find him again.
    if (player.isOpponent()) player.makeUnselectable(1);
    const auto mate = player.isOpponent() ? SearchPlayerNearBall(opponents) : nullptr;
    // An opponent turns to his nearest mate, an own taker to the centre; the centre also serves an
    // opponent who has no mate to turn to.
    player.face((mate ? mate : center)->position());
    player.object().turn(engine::kUp, sphere->fHorizontal * 10);
    // The aim is a point one unit ahead of the taker. Moving that point sideways is how the aiming
    // handlers turn him.
    target_throw_in = player.position() + player.object().forward();

    player.stopAnimation(kAction);
    player.playAnimation(kIdle, kWaitingClip);
    holdTaker(role);
    return true;
}

// The aiming handlers call this on every step. It turns the taker to the latest aim and gives him
// back his role and the ball, should either have changed in between.
void CoreGame::holdTaker(PlayerState role) {
    taker().stopAnimation(kMoving);
    taker().face(target_throw_in);
    taker().SetState(role);
    sphere->BallRigidbody->setKinematic(true);
    sphere->owner = candidateToThrowIn;
}

void CoreGame::resumePlay() {
    showKickButtons(true);
    sideTrigger = false;
    // Frees the ball even if the clip ended before a kick had done so.
    sphere->BallRigidbody->setKinematic(false);
    taker().SetState(PlayerState::MOVE_AUTOMATIC);
    state = PLAYING;
}

// Corner

void CoreGame::decideCorner() {
    // A copy, because lastTouched can change while the set piece is still under way.
    whoLastTouched = lastTouched;
    const bool isOpponentsEnd = cornerTrigger->tag == tags::kOpponentEndLine;
    // If the own side touched the ball last at the opponents' end, both sides of the comparison
    // are true and it is a goal kick. The same touch at the own end gives true against false, a
    // corner for the opponents.
    if (isOpponentsSetPiece() == isOpponentsEnd) {
        state = GOAL_KICK;
    } else if (placeTaker(cornerSource->position(), PlayerState::CORNER_KICK)) {
        state = CORNER_CHASING;
    }
}

void CoreGame::aimCorner() {
    holdTaker(PlayerState::CORNER_KICK);
    if (isOpponentsSetPiece()) {
        if (isDue(timeToSaqueopponentCorner, kCornerDelay)) state = CORNER_DOING;
        return;
    }
    setPassCaption("CORNER");
    // Uses the right of the camera that carries this component, so the aim follows the stick as
    // seen on the screen. With fHorizontal at 1 the first step moves the point by 0.1 at a
    // distance of 1, a turn of up to about 6 degrees, which holdTaker applies on the next step.
    target_throw_in += object().right() * sphere->fHorizontal * kAimPerStep;
    if (sphere->bPassButton || sphere->bShootButton) state = CORNER_DOING;
}

void CoreGame::runUpToCorner() {
    if (!isDue(timeToCornerKick, kRunUpDelay)) return;
    taker().playAnimation(kAction, kPassClip);
    state = CORNER_DOING_2;
}

void CoreGame::kickCorner() {
    sphere->setHeight(kCornerBallHeight);
    engine::Rigidbody& body = *sphere->BallRigidbody;
    const engine::Animator& animator = *taker().animator;
    // The kinematic flag doubles as "not kicked yet": the block clears it, so the force is applied
    // once although the handler runs on every step of the clip.
    if (body.isKinematic() && animator.currentState().normalisedTime >= kCornerKickTime) {
        sphere->owner = nullptr;
        body.setKinematic(false);
        body.addForce(taker().object().forward() * engine::randomReal(4500, 8000) + Vec3{0, 2000, 0});
    }
    if (!animator.getBool(kAction)) state = CORNER_DONE;
}

// Goal kick

void CoreGame::setUpGoalKick() {
    // The spots change ends together with their keepers, so comparing keepers is right in both
    // halves.
    goal_kick = goalKeeper == goalKeeperOwn ? goal_kick_own : goal_kick_opponent;
    sphere->owner = nullptr;
    sphere->endPass();
    sphere->placeAt(goal_kick->position());
    sphere->BallRigidbody->setKinematic(true);
    setAllPlayers(PlayerState::GO_ORIGIN);

    GoalKeeper& keeper = *goalKeeper->get<GoalKeeper>();
    // Has to come before the position, which is worked out from the forward direction.
    goalKeeper->setRotation(goal_kick->rotation());
    goalKeeper->setPosition(engine::level(goal_kick->position()) + goalKeeper->forward() * 0.1f);
    // He starts on top of the ball; going home afterwards makes him solid again.
    keeper.capsuleCollider->setEnabled(false);
    keeper.state = KeeperState::GOAL_KICK;
    keeper.startNewAnimation(kWalk, kWalkClip);
    state = GOAL_KICK_RUNNING;
}

void CoreGame::runUpToGoalKick() {
    // He started 0.1 ahead of the spot, so one unit back leaves him 0.9 behind it, still facing
    // the ball.
    goalKeeper->moveBy(-goalKeeper->forward());
    GoalKeeper& keeper = *goalKeeper->get<GoalKeeper>();
    keeper.stopAnimation(kWalk);
    keeper.playAnimation(kShoot);
    state = GOAL_KICK_KICKING;
}

void CoreGame::takeGoalKick() {
    GoalKeeper& keeper = *goalKeeper->get<GoalKeeper>();
    engine::Rigidbody& body = *sphere->BallRigidbody;
    const auto playing = keeper.animator->currentState();
    if (body.isKinematic()) {
        // Nobody walks off with a ball that is not in play yet.
        sphere->owner = nullptr;
        sphere->placeAt(goal_kick->position());
        // If the kick goes straight out, the keeper's side is the one that touched it last.
        lastTouched = goalKeeper;
    }
    // The name is checked as well as the time, because until the animator has switched to the shot
    // the time belongs to another clip.
    if (body.isKinematic() && playing.name == kShoot && playing.normalisedTime > kGoalKickTime) {
        body.setKinematic(false);
        body.addForce(goalKeeper->forward() * engine::randomReal(4000, 6500) + Vec3{100, 2500, 0});
        SoundEffectManager::playKickSound();
    }
    if (keeper.animator->getBool(kShoot)) return;
    keeper.state = KeeperState::GO_ORIGIN_GOALKEEPER;
    state = PLAYING;
}

// Throw-in

void CoreGame::setUpThrowIn() {
    whoLastTouched = lastTouched;
    // On failure the state stays THROW_IN and the search is repeated on the next step, unless
    // placeTaker has already put the match back into play. A corner waits in the same way.
    if (!placeTaker(positionSide, PlayerState::THROW_IN)) return;
    target_throw_in_z_value = target_throw_in.z;
    state = THROW_IN_CHASING;
}

void CoreGame::aimThrowIn() {
    candidateToThrowIn->setPosition({positionSide.x, taker().position().y, positionSide.z});
    holdTaker(PlayerState::THROW_IN);
    if (isOpponentsSetPiece()) {
        if (!isDue(timeToSaqueopponent, kThrowInDelay)) return;
    } else {
        setPassCaption("THROW");
        // The range is measured from the z at which the aim began, not from the present one:
        // starting at 10, it stays between 8 and 12 however long the stick is held.
        target_throw_in.z =
            std::clamp(target_throw_in.z + object().right().z * sphere->fHorizontal * kAimPerStep,
                       target_throw_in_z_value - kThrowInAimRange, target_throw_in_z_value + kThrowInAimRange);
        if (!sphere->bPassButton) return;
    }
    const float kickInstead = isOpponentsSetPiece() ? kPassClip : kShotClip;
    // The flag is spent as it is read, so a ball over the side line gets one throwing clip and a
    // later set piece has to raise it again.
    taker().playAnimation(kAction, std::exchange(sideTrigger, false) ? kThrowInClip : kickInstead);
    state = THROW_IN_DOING;
}

void CoreGame::throwIn() {
    // No force is applied here, unlike at a corner. The body is freed from the first step, and the
    // state then waits for the clip to end.
    sphere->BallRigidbody->setKinematic(false);
    if (!taker().animator->getBool(kAction)) state = THROW_IN_DONE;
}
