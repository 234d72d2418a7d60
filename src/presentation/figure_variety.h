#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/scene/behaviour.h"

namespace engine {
class MeshRenderer;
}

/// Gives a figure random hair and a random face.
class PlayerFacialScript : public engine::Behaviour {
public:
    /// All hidden at first.
    std::vector<engine::Handle<engine::Object>> hairs;
    std::vector<engine::MaterialRef> face;
    /// Its last material is the face's.
    engine::Handle<engine::MeshRenderer> FaceMaterial;

private:
    void onStart() override;
};

/// Lets a figure that only poses stand at ease.
class PlayerPromoScript : public engine::Behaviour {
    void onStart() override;
};
