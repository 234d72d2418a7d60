#pragma once

#include "engine/physics/collider.h"
#include "engine/scene/behaviour.h"

namespace engine {
class Animator;
}

class Ball;
class CoreGame;

/// What outfield players and keepers have in common. Both move by setting their position; their bodies serve for
/// contacts only.
class Athlete : public engine::Behaviour {
public:
    engine::Handle<::Ball> Ball;
    /// Empty in training.
    engine::Handle<CoreGame> coreGame;
    engine::Handle<engine::Animator> animator;
    engine::Handle<engine::CapsuleCollider> capsuleCollider;

    /// A ramp from 0 to 1 that multiplies every running speed. It grows by `accelerationValue` a second while the
    /// athlete is driven, and always sinks by 1 a second.
    float currentAcceleration = 0;
    float accelerationValue = 3;

    engine::Vec3 position() const { return object().position(); }
    bool hasBall() const;
    /// Turns at once, staying upright.
    void face(engine::Vec3 target);

protected:
    void onCreate() override;
    void onStart() override;

    /// Turns by `sharpness` degrees a second for each degree that the target lies off; a sharp turn costs speed.
    void turnTowards(engine::Vec3 target, float sharpness);
    /// Moves ahead for one frame, and gives the way moved.
    engine::Vec3 advance(float metresPerSecond);
    void accelerate();
    void coast();
    void standOnGround();

    /// The height at which the athlete stands.
    float altura = 0;
};
