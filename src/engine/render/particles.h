#pragma once

#include <vector>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/behaviour.h"

namespace engine {

/// A swarm of small pictures. Each one's whole flight follows from its number, so a swarm costs nothing until it is
/// drawn and never touches the game's source of chance. Lengths are metres, or canvas units in a widget.
struct Swarm {
    struct Particle {
        Vec3 position;
        Vec2 halfSize;
        /// In radians.
        float angle;
        Colour colour;
    };

    TextureRef texture;
    /// Each particle takes one of these.
    std::vector<Colour> colours{kWhite};
    int count = 30;
    /// The births are spread over this many seconds; 0 is one burst.
    float emitSeconds = 0;
    float lifeSeconds = 1;
    /// Every particle is born again when it dies, and the swarm is in full flight from the start.
    bool loops = false;

    /// Particles start within this distance of the origin on each axis.
    Vec3 spread;
    /// The velocity that all share, and the most that each adds in a direction of its own, on each axis.
    Vec3 velocity;
    Vec3 scatter;
    Vec3 gravity;
    /// The rate at which the starting velocity dies away, per second.
    float drag = 0;

    Vec2 size{1};
    /// The size at death as a share of that at birth.
    float growth = 1;
    /// Turns and flips at up to this many radians a second, like a scrap of paper.
    float tumble = 0;
    /// The last share of its life, over which a particle fades.
    float fade = 0.3f;

    /// Those alive that many seconds after the start.
    std::vector<Particle> at(float seconds) const;
};

/// Shows a swarm around its object, facing the scene's camera.
class ParticleEmitter : public Behaviour {
public:
    explicit ParticleEmitter(Swarm swarm, Blend blend = Blend::Transparent) : swarm_(std::move(swarm)), blend_(blend) {}

private:
    void onCreate() override;
    void onFrame() override;
    Geometry buildGeometry() const;

    Swarm swarm_;
    Blend blend_;
    std::shared_ptr<Mesh> mesh_;
    float age_ = 0;
};

}  // namespace engine
