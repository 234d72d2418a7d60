#pragma once

#include <deque>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/behaviour.h"

namespace engine {

/// While enabled, draws a tapering ribbon along the way that its object has just come.
class Trail : public Behaviour {
public:
    float width = 0.3f;
    /// How many frames of the way it shows.
    std::size_t frames = 24;
    Colour head, tail = kWhite.withAlpha(0);

private:
    void onCreate() override;
    void onDisable() override;
    void onLateFrame() override;
    Geometry buildGeometry() const;

    std::shared_ptr<Mesh> mesh_;
    /// World positions, the newest first.
    std::deque<Vec3> way_;
};

}  // namespace engine
