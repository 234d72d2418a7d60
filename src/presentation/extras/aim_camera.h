#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/behaviour.h"

/// Makes whatever stands between the ball and its object see-through. It knows objects by their names.
class AimCamera : public engine::Behaviour {
public:
    bool m_on = false;
    /// The aim timer never runs, so only a threshold of 0 or less lets objects turn see-through.
    float rotateTowardsTime = 1;
    float alphaColor = 0.3f;

    bool isNotAiming() const { return rotateTowardsTime <= 0; }

private:
    struct RendererEx {
        engine::Handle<engine::MeshRenderer> renderer;
        /// As it was. The see-through one is a copy, since a whole team shares its kit.
        engine::MaterialRef material;
    };

    void onFrame() override;
    void fadeBlockers();
    void restore();

    /// All that is see-through, and the names of those that turned so in the latest pass.
    std::map<std::string, RendererEx> m_renderers;
    std::set<std::string> m_renderers2;
    bool m_cleared = false;
};
