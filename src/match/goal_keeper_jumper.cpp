#include "match/goal_keeper_jumper.h"

#include "match/ball.h"
#include "match/core_game.h"
#include "match/goal_keeper.h"

using engine::Vec3;
using enum GoalKeeper::GoalKeeper_State;

namespace {

// In metres, and metres a second.
constexpr float kReactionDistance = 5, kShotSpeed = 10;
constexpr float kStandingReach = 0.4f, kHighBall = 1, kFastestDive = 3;

}  // namespace

void GoalKeeperJumper::onStart() {
    goalKeeper = object().parent()->get<GoalKeeper>();
}

void GoalKeeperJumper::onFrame() {
    GoalKeeper& keeper = *goalKeeper;
    const Ball& ball = *keeper.Ball;
    // In the air he cannot change his mind.
    if (ball.owner || keeper.isDiving() || keeper.coreGame->state == CoreGame::InGameState::GOAL_KICK) return;

    const Vec3 vel = ball.BallRigidbody->velocity;
    const Vec3 toKeeper = keeper.position() - ball.position();
    const float distance = glm::length(toKeeper);
    // A ball that is going away may be the keeper's own throw.
    if (distance >= kReactionDistance || glm::length(vel) <= kShotSpeed || glm::dot(vel, toKeeper) <= 0) return;

    const Vec3 decideToJump = keeper.object().toLocal(ball.position() + engine::normalised(vel) * (distance - 1));
    keeper.distanceToJump = std::min(glm::length(decideToJump) * 3, kFastestDive);
    const bool isHigh = decideToJump.y >= kHighBall;
    if (decideToJump.x < -kStandingReach) keeper.dive(isHigh ? JUMP_LEFT : JUMP_LEFT_RASO);
    if (decideToJump.x > kStandingReach) keeper.dive(isHigh ? JUMP_RIGHT : JUMP_RIGHT_RASO);
}
