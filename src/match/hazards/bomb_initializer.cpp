/*
 * Lays bombs from an endless routine that asks BombEffects whether the match is in a live phase
 * before each one.
 */
#include "match/hazards/bomb_initializer.h"

#include "engine/random.h"
#include "match/ball.h"
#include "match/core_game.h"
#include "match/hazards/bomb_effects.h"
#include "shell/instantiate_menu_manager.h"

using engine::randomReal;
using engine::Vec3;

namespace {

constexpr float kSecondsBetweenBombs = 0.5f;
constexpr float kBombHeight = 0.12f;

// The offsets lean to the positive side: with the ball at x 4, z 10, a bomb lands between x 2 and
// 7, z 4 and 17.
Vec3 nextSpot(const CoreGame& director) {
    const Ball& ball = *director.Ball;
    if (director.state == CoreGame::InGameState::PLAYING && ball.owner && ball.owner->get<Player>()) {
        return engine::level(ball.position()) + Vec3{randomReal(-2, 3), kBombHeight, randomReal(-6, 7)};
    }
    return Vec3{randomReal(-5, 5), kBombHeight, randomReal(-15, 15)};
}

}  // namespace

engine::Routine BombInitializer::layBombs() {
    for (;;) {
        if (BombEffects::areBombsLive()) {
            InstantiateMenuManager::openAt(&InstantiateMenuManager::bomb, nextSpot(*CoreGame::inGame));
        }
        // Waits outside the test, since a loop that skipped the wait while no bombs are live would
        // never yield.
        co_await engine::seconds(kSecondsBetweenBombs);
    }
}
