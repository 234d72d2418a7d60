#pragma once

#include "engine/scene/behaviour.h"

/// A short notice that removes itself.
class Toast : public engine::Behaviour {
public:
    void destroyMe() { object().destroy(); }
};
