#pragma once

#include "engine/geometry.h"
#include "engine/scene/component.h"

namespace engine {

/// Lets the simulation move its object, which may carry one solid collider. Setting the object's position
/// teleports the body and keeps its velocity.
class Rigidbody : public Listed<Rigidbody> {
public:
    static constexpr float kGravity = 9.81f;
    /// In radians a second. Kicks add torques that would otherwise throw a ball sideways at its first bounce.
    static constexpr float kMaxAngularSpeed = 7;

    float mass = 1;
    /// Each step multiplies the velocity by 1 - drag * step time.
    float drag = 0;
    float angularDrag = 0.05f;
    bool useGravity = true;
    /// Along the world's axes.
    glm::bvec3 freezePosition{false};
    bool freezeRotation = false;

    Vec3 velocity;
    Vec3 angularVelocity;

    /// A kinematic body stands where it is put: it has no velocity, feels no force and gives way to nothing.
    bool isKinematic() const { return kinematic_; }
    void setKinematic(bool kinematic);

    /// A force or torque acts for the next physics step; an impulse acts at once.
    void addForce(Vec3 force);
    void addTorque(Vec3 torque);
    void addImpulse(Vec3 impulse);
    /// Takes away all motion and every pending force.
    void halt();

private:
    friend class Simulation;

    /// Turns the pending forces, the drag and the constraints into velocities.
    void accelerate(float seconds, Vec3 inverseInertia);

    bool kinematic_ = false;
    Vec3 force_;
    Vec3 torque_;
};

}  // namespace engine
