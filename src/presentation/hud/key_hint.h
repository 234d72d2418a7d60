#pragma once

#include "engine/input/input.h"
#include "engine/scene/behaviour.h"

/// Marks a hint at the keyboard, which goes away once a finger has touched the screen.
class KeyHint : public engine::Behaviour {
    void onFrame() override {
        if (engine::hasSeenTouch()) object().setActive(false);
    }
};
