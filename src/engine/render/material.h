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
};

using MaterialRef = std::shared_ptr<Material>;

inline MaterialRef makeMaterial(Material material) {
    return std::make_shared<Material>(std::move(material));
}

}  // namespace engine
