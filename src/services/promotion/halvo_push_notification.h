#pragma once

#include "engine/scene/behaviour.h"

/// Schedules a reminder of the game. Each launch replaces the last one, so it only reaches a player who stays away.
class HalvoPushNotification : public engine::Behaviour {
public:
    enum class Timer { Seconds, Minutes, Hours, Days };

    bool sendOnStart = true;
    /// The unit of `delay`.
    Timer timer = Timer::Seconds;
    int delay = 1;

    void PushNotify();

private:
    void onStart() override {
        if (sendOnStart) PushNotify();
    }
};
