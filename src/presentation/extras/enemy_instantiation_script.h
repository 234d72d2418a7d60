#pragma once

#include "engine/scene/behaviour.h"

/// Hangs the model of the present opponent under its object, by the hips.
class EnemyInstantiationScript : public engine::Behaviour {
    void onCreate() override;
};
