/*
 * Derives a spot from the ball each frame: one at x 20, z 30 gives x 3, z 21.
 */
#include "match/referee_target.h"

#include "match/ball.h"

void RefereeTarget::onFrame() {
    constexpr float kStride = 5;
    const engine::Vec3 ball = Ball::share->position();
    const engine::Vec3 viewpoint{ball.x * 0.5f - 7, 0, ball.z * 0.7f};
    if (glm::distance(object().position(), viewpoint) > kStride) object().setPosition(viewpoint);
}
