/*
 * Gathers forces and torques until the step's accelerate() turns them into velocities and clears
 * them, while impulses change the velocity straight away.
 */
#include "engine/physics/rigidbody.h"

namespace engine {

void Rigidbody::setKinematic(bool kinematic) {
    // Leaving the kinematic state halts as well, so forces added in the meantime do not burst out
    // on release.
    if (kinematic || kinematic_) halt();
    kinematic_ = kinematic;
}

void Rigidbody::addForce(Vec3 force) {
    force_ += force;
}

void Rigidbody::addTorque(Vec3 torque) {
    torque_ += torque;
}

void Rigidbody::addImpulse(Vec3 impulse) {
    velocity += impulse / mass;
}

void Rigidbody::halt() {
    velocity = angularVelocity = force_ = torque_ = {};
}

void Rigidbody::accelerate(float seconds, Vec3 inverseInertia) {
    if (kinematic_) return halt();

    // The factor stops at 0, or a drag of 30 over 0.05 s would give -0.5 and reverse the body.
    velocity = (velocity + force_ / mass * seconds) * glm::max(0.0f, 1 - drag * seconds);
    velocity *= Vec3{glm::not_(freezePosition)};

    angularVelocity =
        (angularVelocity + torque_ * inverseInertia * seconds) * glm::max(0.0f, 1 - angularDrag * seconds);
    angularVelocity = moveTowards({}, angularVelocity, freezeRotation ? 0 : kMaxAngularSpeed);
    force_ = torque_ = {};
}

}  // namespace engine
