#pragma once

#include "engine/scene/behaviour.h"

class Ball;
class GoalKeeper;

/// A shooting rig for watching a keeper: fires the ball from its object at a target, over and over.
class ShootTest : public engine::Behaviour {
public:
    engine::Handle<engine::Object> positionTarget;
    engine::Handle<::Ball> Ball;
    engine::Handle<GoalKeeper> goalKeeper;
    /// The figure that mimes the shot; it carries the kick's sound.
    engine::Handle<engine::Object> player;

    /// Added to the direction of the shot; drawn afresh for each while `random`.
    engine::Vec3 offset;
    bool random = true;
    float scaleTime = 1;

private:
    void onStart() override { run(shootForever()); }
    void onFrame() override;

    engine::Routine shootForever();
};
