/*
 * Moves the referee frame by frame until a trigger contact with the target stops him, and sets him
 * running again when the contact ends.
 */
#include "presentation/scenery/referee.h"

#include "engine/animation/animator.h"
#include "engine/clock.h"
#include "engine/physics/collider.h"

void RefereeManagement::onStart() {
    anim = object().get<engine::Animator>();
}

void RefereeManagement::onFrame() {
    constexpr float kMetresPerSecond = 6;
    if (!shouldRun) return;
    // The step follows the heading set by the last frame's lookAt; a frame of 0.02 seconds moves
    // him 0.12.
    actualVelocityPlayer = object().forward() * kMetresPerSecond * engine::deltaTime();
    object().moveBy(actualVelocityPlayer);
    object().lookAt(target->position());
    anim->setFloat("BlendVal", 1);
    anim->setBool("moving", true);
}

void RefereeManagement::onTriggerEnter(engine::Collider& other) {
    // The target is recognised by name, not by identity.
    if (other.object().name != target->name) return;
    object().setRotation(engine::lookRotation(engine::level(ball->position() - object().position())));
    anim->setBool("moving", false);
    shouldRun = false;
}

void RefereeManagement::onTriggerExit(engine::Collider& other) {
    if (other.object().name == target->name) shouldRun = true;
}
