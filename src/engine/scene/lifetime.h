#pragma once

#include "engine/scene/behaviour.h"

namespace engine {

/// Destroys its object after that many seconds, also while the game is paused.
class Lifetime : public Behaviour {
public:
    explicit Lifetime(float seconds) : seconds_(seconds) {}

private:
    void onStart() override { run(expire()); }

    Routine expire() {
        co_await unscaledSeconds(seconds_);
        object().destroy();
    }

    float seconds_;
};

}  // namespace engine
