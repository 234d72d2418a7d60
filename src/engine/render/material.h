#pragma once

#include <memory>

#include "engine/colour.h"
#include "engine/geometry.h"
#include "engine/render/texture.h"

namespace engine {

enum class Blend { Opaque, Cutout, Transparent, Additive };

/// How a surface looks. Renderers share materials, so a change shows on all of them.
struct Material {
    Colour colour;
    TextureRef texture;
    Vec2 textureOffset;
    Vec2 textureScale{1};
    Blend blend = Blend::Opaque;
    bool lit = true;
    bool doubleSided = false;
    /// The strength of the sun's highlight on a lit surface, from 0 to 1.
    float gloss = 0;
    /// How far, in the mesh's own space, a vertex with a sway of 1 swings to either side, and how often a second.
    Vec3 sway;
    float swayRate = 1;
    /// For a see-through ribbon: covers only where the second texture coordinate lies from -1 to 1, with smooth edges
    /// at any distance.
    bool feathered = false;
    /// Lower is drawn earlier, whatever the distance. Large solid backgrounds are cheapest drawn last; see-through
    /// surfaces below 0 lie on the ground, under the shadows.
    int order = 0;
};

using MaterialRef = std::shared_ptr<Material>;

inline MaterialRef makeMaterial(Material material) {
    return std::make_shared<Material>(std::move(material));
}

}  // namespace engine
