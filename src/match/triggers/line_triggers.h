#pragma once

#include "engine/scene/behaviour.h"

class CoreGame;

/// A volume beyond a line of the pitch. In open play it sends back a player who strays into it without the ball, and
/// stops play for the ball. Without a director, as in training, it does nothing.
class LineTrigger : public engine::Behaviour {
    void onTriggerEnter(engine::Collider& other) override;
    /// Catches a ball that went out while a set piece was still being taken.
    void onTriggerStay(engine::Collider& other) override;

    virtual void ballCrossed(CoreGame& director) = 0;
};

/// An end line. Whether a corner or a goal kick follows is for the director to say.
class Corner_Script : public LineTrigger {
public:
    /// The two corner spots.
    engine::Handle<engine::Object> downPosition, upPosition;
    engine::Handle<engine::Object> area;
    engine::Handle<engine::Object> point_goalkick;
    engine::Handle<engine::Object> goalKeeper;

private:
    void ballCrossed(CoreGame& director) override;
};

/// A touch line.
class Side_Script : public LineTrigger {
    void ballCrossed(CoreGame& director) override;
};
