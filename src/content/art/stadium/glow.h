#pragma once

#include "content/art/painter.h"

namespace content {

/// A white dot that fades towards its edge, to be tinted into light, smoke or shade.
inline const engine::TextureRef& glowTexture() {
    static const engine::TextureRef texture = paintedTexture(64, 64, [](Painter& painter) {
        for (const float radius : {31.0f, 22.0f}) {
            painter.circle({32, 32}, radius).fillRadial({32, 32}, radius, engine::kWhite, engine::kWhite.withAlpha(0));
        }
    });
    return texture;
}

}  // namespace content
