#pragma once

#include "engine/scene/behaviour.h"

/// Eases its object towards a fixed offset from the ball or its holder, and turns it slowly after them.
class MyCamera : public engine::Behaviour {
public:
    engine::Vec3 targetOffsetPos;

private:
    void onLateFrame() override;

    /// The point looked at in the previous frame.
    engine::Vec3 oldTarget;
};

/// Drags its object along behind and above the ball's last holder. It never turns it.
class SmoothFollow : public engine::Behaviour {
public:
    float distance = 10;
    float height = 5;
    // Rates of easing, per second.
    float heightDamping = 2;
    float rotationDamping = 3;

private:
    void onLateFrame() override;
};
