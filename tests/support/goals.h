#pragma once

#include "engine/scene/scene.h"
#include "match/ball.h"
#include "match/core_game.h"
#include "state/tags.h"
#include "support/journey.h"

/// In open play: drops the ball into the opponents' net, and returns once the goal has counted.
inline void scoreGoal(Game& game) {
    Ball& ball = *Ball::share;
    ball.owner = nullptr;
    ball.endPass();
    ball.BallRigidbody->halt();
    ball.placeAt(engine::findByTag(tags::kOpponentGoal)->toWorld({0, 1, -1}));
    ASSERT_TRUE(game.waitUntil([] { return CoreGame::inGame->isGoalScored; }, 1));
}
