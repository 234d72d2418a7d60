#pragma once

#include "engine/scene/behaviour.h"

class CoreGame;

/// The volume behind a goal line: counts a goal and starts its celebration. Without a director, as in training, it
/// does nothing.
class Goal : public engine::Behaviour {
public:
    /// The keeper who defends this goal.
    engine::Handle<engine::Object> goalKeeper;
    engine::Handle<CoreGame> ingame;

private:
    void onStart() override;
    void onTriggerEnter(engine::Collider& other) override;

    void countGoal(bool byOwnTeam);
    void announce(bool byOwnTeam);
    void changeState();
    void enableCollider();

    engine::Handle<engine::Object> goalLabel;
};
