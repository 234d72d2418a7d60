#pragma once

#include "engine/scene/behaviour.h"

/// Added to a bomb's victim, who needs an animator, a capsule and a rigid body: throws him straight up and lays him
/// on the grass. Anywhere but in the menu scene he is then taken off.
class DeathPlayerScript : public engine::Behaviour {
    void onStart() override { run(fall()); }

    engine::Routine fall();
};
