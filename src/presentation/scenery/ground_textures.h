#pragma once

#include "engine/render/material.h"
#include "engine/scene/behaviour.h"

/// Gives its scene one of the sets of horizon and ground, by chance.
class GroundTextures : public engine::Behaviour {
public:
    /// The set drawn last.
    static inline int TexturesNumber = 1;

    engine::MaterialRef bg;
    engine::MaterialRef ground;

private:
    void onStart() override;
};
