/*
 * Turns the stick's two axes into a level direction relative to the match camera and lays the ring
 * along it; with the stick at rest the ring keeps its last rotation.
 */
#include "match/rotate_selector.h"

#include "match/ball.h"
#include "match/core_game.h"

void RotateSelector::onFrame() {
    if (!CoreGame::inGame) return;
    const Ball& ball = *CoreGame::inGame->Ball;
    if (!ball.isStickMoved()) return;
    const engine::Object& camera = CoreGame::inGame->object();
    const engine::Vec3 direction = engine::level(camera.right() * ball.fHorizontal + camera.forward() * ball.fVertical);
    object().setRotation(engine::lookRotation(direction) * engine::fromEuler({90, 180, 0}));
}
