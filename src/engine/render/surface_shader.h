#pragma once

#include <compare>

#include "engine/render/gpu.h"

namespace engine {

/// The program that draws meshes. A software renderer pays for every instruction, so each mix of features gets a
/// program of its own, and all lighting is done at the vertices.
struct SurfaceShader {
    struct Features {
        bool skinned, lit, swaying, textured, cutout, feathered;
        auto operator<=>(const Features&) const = default;
    };

    explicit SurfaceShader(Features features);

    GLuint program;
    GLint toClip, model, joints, colour, textureFrame, sun, eyeAndGloss, swayAndAngle;
};

}  // namespace engine
