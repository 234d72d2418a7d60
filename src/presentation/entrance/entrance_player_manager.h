#pragma once

#include "engine/scene/behaviour.h"

namespace engine {
class Animator;
}

/// Walks a figure out of the tunnel and along its team's line, to its place facing the main stand.
class EntrancePlayerManager : public engine::Behaviour {
public:
    /// The teams line up at this x.
    static constexpr float kLineX = -7;

    /// How far from the halfway line the figure stops.
    float valZ = 0;
    /// What the own figures and the opponents face on their way along the line.
    engine::Handle<engine::Object> gate2, gate3;
    bool shouldUpdatePositions = true;

    void enableUpdate();

private:
    void onStart() override;
    void onFrame() override;
    void walk();
    void rest();

    engine::Handle<engine::Animator> animator_;
};

/// Has all its children dance one of the dances, together.
class DancingGirlsManager : public engine::Behaviour {
public:
    void startDancing();

private:
    void onCreate() override { startDancing(); }
};
