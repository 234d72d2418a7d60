#pragma once

#include "engine/scene/behaviour.h"

namespace engine {
class Animator;
}

/// Marks the referee's figure.
class Referee : public engine::Behaviour {};

/// Runs the referee after a moving point. When that point is within his trigger volume he stands and faces the ball.
class RefereeManagement : public engine::Behaviour {
public:
    engine::Handle<engine::Object> ball;
    engine::Handle<engine::Object> target;
    engine::Handle<engine::Animator> anim;
    bool shouldRun = true;
    /// The step taken in the last frame.
    engine::Vec3 actualVelocityPlayer;

private:
    void onEnable() override { shouldRun = true; }
    void onStart() override;
    void onFrame() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
};
