#pragma once

#include "engine/scene/behaviour.h"

/// Destroys its object after five seconds.
class DestroyEffects : public engine::Behaviour {
    void onStart() override { callAfter(5, &DestroyEffects::DestroyMe); }
    void DestroyMe() { object().destroy(); }
};

/// Switches its object off after four seconds.
class DestroySelf : public engine::Behaviour {
    void onStart() override { callAfter(4, &DestroySelf::destroyMe); }
    void destroyMe() { object().setActive(false); }
};
