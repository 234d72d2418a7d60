#pragma once

#include "engine/render/material.h"
#include "engine/scene/behaviour.h"

/// Puts the two sides' flags on the materials of a scene's 3D flags.
class FlagScript : public engine::Behaviour {
public:
    static inline engine::Handle<FlagScript> share;

    engine::MaterialRef ownFlag;
    engine::MaterialRef OppFlag;

    /// Null for a side that has not been chosen yet.
    static engine::TextureRef flagOf(std::string_view team);

    void updateFlags();

private:
    void onEnable() override;
};
