// What a player does unless the user steers him. Own players only keep their zones and run onto passes; opponents
// also chase and attack.

#include "career/challenges/core_levels.h"
#include "career/game_mode_manager.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "engine/physics/physics.h"
#include "engine/random.h"
#include "engine/scene/tween.h"
#include "match/animation_parameters.h"
#include "match/ball.h"
#include "match/core_game.h"
#include "match/goal_keeper.h"
#include "match/player.h"
#include "presentation/hud/hud_button_listener.h"
#include "state/controller_script.h"
#include "state/game_stats_script.h"
#include "state/tags.h"

using engine::Vec3;
using enum Player::Player_State;
using namespace motion;

namespace {

// In metres a second.
constexpr float kPickUpSpeed = 6, kSlideSpeed = 5;
/// How long a chaser blocks the carrier's way before going for the ball itself.
constexpr float kJockeySeconds = 3;
constexpr float kWaitForPassSeconds = 3;
constexpr float kWaitingTurnDegreesPerSecond = 180;
/// A ball lower than this is at the feet.
constexpr float kKneeHeight = 0.55f;

}  // namespace

// The distance is taken before the step, so he moves once more in the frame in which he is found
// within a metre of his spot.
void Player::goToOrigin() {
    const bool isHome = glm::distance(position(), initialPosition) < 1;
    accelerate();
    SelectWalkOrPlay(currentAcceleration);
    TurnControlPlayer(initialPosition);
    advance(Speed * currentAcceleration);
    if (isHome) state = RESTING;
}

void Player::moveAutomatically() {
    // Clears the time spent blocking a carrier, so that the next chase begins with a full spell of
    // it.
    timeToWaitStole = 0;
    // The attack begins in the next frame; this one still finishes the zone movement below.
    if (isOpponent() && Ball->isHeldBy(tags::kOpponent)) state = OPONENT_ATTACK;
    if (glm::distance(position(), initialPosition) > maxDistanceFromPosition) return PlayerComeBack();
    MoveInsideLimits(glm::distance(position(), Ball->position()));
}

void Player::PlayerComeBack() {
    accelerate();
    TurnControlPlayer(initialPosition);
    playAnimation(kMoving, ControllerScript::sprintEnabled ? kSprintClip : kRunClip);
    advance(Speed * currentAcceleration);
}

void Player::MoveInsideLimits(float distBall) {
    // The point of his zone towards the ball. With his spot at the origin, a radius of 3 and the
    // ball straight ahead at z 10, the edge is z 3: he runs from z 0, and holds his place from
    // just beyond z 1.5.
    const Vec3 edge = initialPosition + engine::normalised(Ball->position() - position()) * maxDistanceFromPosition;
    const bool holdsPlace = (distBall > 2 && distBall < 5) || glm::distance(position(), edge) < 1.5f;
    if (!holdsPlace) {
        TurnControlPlayer(edge);
        accelerate();
        SelectWalkOrPlay(currentAcceleration);
        advance(Speed * currentAcceleration);
    } else if (currentAcceleration > 0) {
        // He still has acceleration left when he reaches his place, so he moves on with it;
        // Reposo() has to wait until it is down to zero.
        actualVelocityPlayer = advance(2 * Speed * currentAcceleration);
        SelectWalkOrPlay(currentAcceleration);
    } else {
        Reposo();
    }
}

// Closes in on the ball or blocks its carrier, then slides in when the ball is near enough in
// front. chaseTarget() picks the point, and timeToWaitStole, which grows while he is within a
// metre of it, makes that choice switch from blocking to the ball itself.
void Player::chase() {
    if (Ball->owner && isOpponent() && actualVelocityPlayer != Vec3{}) {
        stoleTime += engine::deltaTime();
        if (stoleTime > 1) {
            stoleTime = 0;
            // The rest of the method still runs, so a tackle started at its end replaces this
            // state.
            state = OPONENT_ATTACK;
        }
    }
    accelerate();
    const Vec3 target = chaseTarget();
    const Vec3 ball = object().toLocal(Ball->position());
    const bool isCarried = Ball->isHeldBy(tags::kOwnPlayer);

    // Arrival is judged from the position rounded to whole metres: at x 3.4, z 7.6 he counts as
    // standing at x 3, z 8. He can therefore stop over half a metre short of the target.
    const Vec3 nearestWholePoint{std::nearbyint(position().x), position().y, std::nearbyint(position().z)};
    const bool hasArrived = glm::distance(target, nearestWholePoint) < 0.2f;
    // Circling the spot counts as waiting too, or a carrier who stood still would keep the ball for ever.
    if (glm::distance(target, position()) < 1) timeToWaitStole += engine::deltaTime();
    if (hasArrived && isCarried) {
        currentAcceleration = 0;
        playAnimation(kIdle, kWaitingClip);
        const Vec3 toCarrier = engine::level(Ball->owner->position() - position());
        engine::turnTo(object(), engine::lookRotation(toCarrier), {.seconds = 0.5f});
    }
    // A loose ball keeps him running even after he has arrived, as there is no carrier to stand in
    // front of.
    if (!hasArrived || !Ball->owner) {
        TurnControlPlayer(target);
        SelectWalkOrPlay(currentAcceleration);
        advance(Speed * currentAcceleration);
    }

    // In local coordinates a positive z is ahead of him, so he does not slide for a ball behind
    // his back.
    if (isCarried && !hasBall() && ball.z > 0 && glm::length(ball) < 1) {
        timeToWaitStole = 0;
        startTackle();
    }
}

// Past the blocking time, or with no keeper found, the target is the ball itself.
Vec3 Player::chaseTarget() const {
    if (timeToWaitStole > kJockeySeconds || !goalKeeperOponent) return Ball->position();
    if (Ball->isHeldBy(tags::kOwnPlayer) && actualVelocityPlayer != Vec3{}) {
        // One metre from the carrier, in the direction from the chaser to the keeper's starting
        // place. With the carrier at z 0, the chaser at z 10 and the keeper's place at z 25, that
        // is z 1, between carrier and goal.
        return Ball->owner->position() + engine::normalised(goalKeeperOponent->initial_Position - position());
    }
    return Ball->isHeldBy(tags::kOwnKeeper) ? goalKeeperOponent->position() : Ball->position();
}

// The whole side runs through these decisions; a kick does something only for the one who has the ball.
void Player::Case_Oponent_Attack() {
    const Vec3 goal = goalPosition->position();
    accelerate();
    playAnimation(kMoving, kRunClip);
    TurnControlPlayer(goal);
    advance(opponentAttackSpeed * currentAcceleration);

    timeToPass -= engine::deltaTime();
    if (timeToPass < 0) {
        timeToPass = engine::randomReal(1, 3);
        // The next try is already set one to three seconds ahead, so with no mate in front he
        // simply runs on until then.
        if (SomeoneInFront(opponents)) {
            startPass();
            UpdateGameStatsPassValues();
        }
    }

    // The goal faces into the pitch, so its local z is the distance out from the goal line,
    // however wide of the posts he is.
    const float metresFromGoalLine = goalPosition->toLocal(position()).z;
    // The random share blurs the limit of 25 degrees: at 26 degrees off, a draw of -3 gives 23 and
    // allows the shot.
    const float degreesOff = engine::angleBetween(object().forward(), goal - position()) + engine::randomInt(-3, 2);
    // Too close to the line for a shot, he plays the ball away instead. These branches also run
    // right after startPass() above, and the state set last is the one that stays.
    if (metresFromGoalLine < 1) {
        timeToPass = engine::randomReal(1, 3);
        playAnimation(kAction, kPassClip);
        timeToBeSelectable = 1;
        SetState(PASSING);
    } else if (metresFromGoalLine > 4 && degreesOff < 25 && glm::distance(position(), goal) < randomDistanceToShoot) {
        // Draws a new range for the next shot, so that he does not always shoot from the same
        // distance.
        SetRandomDistanceToShoot();
        UpdateGameStatsAttackValues();
        playAnimation(kAction, kShotClip);
        makeUnselectable(1);
        state = SHOOTING;
    }
}

bool Player::SomeoneInFront(const std::vector<engine::Handle<engine::Object>>& team_players) const {
    return std::ranges::any_of(team_players, [&](const auto& mate) {
        // Anyone in the half of the pitch ahead counts, however far off. Inactive objects, such as
        // victims taken off after a bomb, do not.
        return mate != &object() && mate->isActiveInScene() && object().toLocal(mate->position()).z > 0;
    });
}

// One frame at a time: the passer asks for it again for as long as the ball is loose.
void Player::pickBall() {
    advance(kPickUpSpeed);
    playAnimation(kMoving, kRunClip);
    state = isOpponent() ? OPONENT_ATTACK : MOVE_AUTOMATIC;
}

void Player::slide() {
    if (isPlaying(kAction, kSlideClip)) {
        // The floor of 0.5 keeps a slide from a standstill moving, at 2.5 metres a second; at an
        // acceleration of 1 it is 5.
        advance(kSlideSpeed * std::max(currentAcceleration, 0.5f));
        return;
    }
    Reposo();
    temporallyUnselectable = false;
    state = isOpponent() ? STOLE_BALL : MOVE_AUTOMATIC;
}

void Player::waitForPass() {
    timeToFinishWaitForPass -= engine::deltaTime();
    if (timeToFinishWaitForPass < 0) {
        state = MOVE_AUTOMATIC;
        // Loads the timer for the next wait as this one runs out.
        timeToFinishWaitForPass = kWaitForPassSeconds;
    }
    const float side = object().toLocal(Ball->position()).x > 0 ? 1 : -1;
    // About 3 degrees a frame at 60 frames a second, towards the side on which the ball lies.
    object().turn(engine::kUp, side * kWaitingTurnDegreesPerSecond * engine::deltaTime());
    playAnimation(kIdle, kAlertClip);
}

void Player::CheckRayCollision(float distance) {
    const Vec3 forward = object().forward();
    const Vec3 chest = position() + capsuleCollider->centre + engine::kUp * 0.5f;
    // Starting 0.3 beyond the capsule's radius keeps the ray clear of his own collider.
    const auto hits = engine::castRay(chest + forward * (capsuleCollider->radius + 0.3f), forward, distance);
    if (hits.empty()) return;
    // Pushes him back by the part of the reach that lies behind the hit: with a distance of 2 and
    // a hit at 1.5, by 0.5 along the surface normal.
    if (currentAcceleration > 0) object().moveBy(hits.front().normal * (distance - hits.front().distance));
    currentAcceleration = 0;
}

void Player::onContactEnter(const engine::Contact& contact) {
    const std::string& tag = contact.other.object().tag;
    if (tag == tags::kBall) takeBallOnFirstTouch();
    if (tag != tags::kScenery) return;
    currentAcceleration = 0;
    // Running into scenery costs him the ball.
    if (hasBall()) Ball->owner = nullptr;
}

void Player::takeBallOnFirstTouch() {
    Ball->BallRigidbody->velocity = {};
    if (Ball->passingDest) {
        // Whoever touches a loose pass first owns it, even if it was meant for another. The
        // intended receiver is released from waiting either way.
        if (!Ball->owner) Ball->owner = object();
        Ball->passingDest->get<Player>()->SetState(MOVE_AUTOMATIC);
    } else {
        Ball->owner = object();
        GoalKeeper::keeperThrow = false;
        Ball->placeAt(nodeBall->position());
        SetState(MOVE_AUTOMATIC);
    }
    // Has to come last, because the branch above still needs passingDest.
    Ball->endPass();
}

void Player::onContactStay(const engine::Contact& contact) {
    if (contact.other.object().tag != tags::kBall) return;
    Ball->endPass();
    // A sliding player knocks the ball one metre on with every contact step.
    if (state == TACKLE) Ball->object().moveBy(object().forward());
    // Ends the wait first; taking the ball is left to a later contact in the restored state.
    if (state == WAITING_FOR_PASS) return SetState(prevState);
    if (object().toLocal(Ball->position()).y >= kKneeHeight) return;

    Ball->object().setRotation({});
    Ball->owner = object();
    // A corner taker keeps his state, or touching the ball would send him off on an attack.
    if (coreGame && isOpponent() && state != CORNER_KICK) state = OPONENT_ATTACK;
}

void Player::UpdateGameStatsPassValues() {
    // The exchange uses up gameStatsUpdate, so nothing more is counted until it is raised again.
    // Attacks share the flag: a pass that has just been counted also blocks the count of a shot.
    if (!coreGame || !std::exchange(coreGame->gameStatsUpdate, false)) return;
    ++(isOpponent() ? GameStatsScript::otherTeamPasses : GameStatsScript::ownTeamPasses);
    if (isOpponent()) return;
    // From here on only the challenge's passes are counted, and those only in world map mode while
    // the level is not yet unlocked.
    if (CoreLevels::currentLevel().levelUnlocked) return engine::log("Level Unlocked");
    if (GameModeManager::mode != GameMode::WORLDMAP) return;
    ++CoreLevels::instance->passPerGoals;
    HudButtonListener::share->statusUpdate();
}

void Player::UpdateGameStatsAttackValues() {
    if (!coreGame || !std::exchange(coreGame->gameStatsUpdate, false)) return;
    ++(isOpponent() ? GameStatsScript::otherTeamAttacks : GameStatsScript::ownTeamAttacks);
}
