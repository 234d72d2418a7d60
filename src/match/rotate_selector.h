#pragma once

#include "engine/scene/behaviour.h"

/// Points the ring under the controlled player where the stick points. The ring's model lies in its object's xy
/// plane, with the arrow towards -y.
class RotateSelector : public engine::Behaviour {
    void onFrame() override;
};
