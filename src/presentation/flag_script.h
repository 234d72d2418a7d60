#pragma once

#include "engine/render/material.h"
#include "engine/scene/behaviour.h"

/// Puts the two sides' flags on the materials of a scene's 3D flags.
class FlagScript : public engine::Behaviour {
public:
    static inline engine::Handle<FlagScript> share;

    engine::MaterialRef ownFlag;
    engine::MaterialRef OppFlag;

    void updateFlags();

private:
    void onEnable() override;
};
