/*
 * Two cameras that trail whoever has the ball. `MyCamera` eases by a fixed share per frame, in
 * play and around the kick-off; `SmoothFollow` works in open play and scales its easing by the
 * frame's time.
 */
#include "presentation/extras/follow_cameras.h"

#include <algorithm>

#include "engine/clock.h"
#include "match/ball.h"
#include "match/core_game.h"

using engine::Vec3;

void MyCamera::onLateFrame() {
    using enum CoreGame::InGameState;
    const CoreGame::InGameState state = CoreGame::inGame->state;
    if (state != PLAYING && state != PREPARE_TO_KICK_OFF && state != KICK_OFF) return;

    Vec3 oldPos = object().position();
    oldPos.x = std::min(oldPos.x, 10.0f);
    // The limits apply before the easing, so the camera can settle just outside them: from z = 15
    // towards 25 it goes to 16, is pulled back to 15, and comes to 16 again.
    oldPos.z = std::clamp(oldPos.z, -15.0f, 15.0f);
    const Ball& ball = *Ball::share;
    const Vec3 target = ball.owner ? ball.owner->position() : ball.position();
    // The easing is per frame.
    object().setPosition(engine::lerp(oldPos, target + targetOffsetPos, 0.1f));
    oldTarget = engine::lerp(oldTarget, target, ball.owner ? 0.03f : 0.06f);
    object().lookAt(oldTarget);
}

void SmoothFollow::onLateFrame() {
    if (!CoreGame::inGame || CoreGame::inGame->state != CoreGame::InGameState::PLAYING) return;
    const engine::Object& target = Ball::share->lastBallOwner ? *Ball::share->lastBallOwner : Ball::share->object();
    const Vec3 here = object().position();
    // With a `distance` of 10 the camera stays put until the target is more than 11 away, so small
    // steps do not move it.
    if (glm::distance(here, target.position()) <= distance + 1) return;

    const float yaw = engine::lerpAngle(engine::toEuler(object().rotation()).y, engine::toEuler(target.rotation()).y,
                                        rotationDamping * engine::deltaTime());
    Vec3 behind = target.position() - engine::turnAbout(engine::kUp, yaw) * engine::kForward * distance;
    behind.y = engine::lerp(here.y, target.position().y + height, heightDamping * engine::deltaTime());
    object().setPosition(behind);
}
