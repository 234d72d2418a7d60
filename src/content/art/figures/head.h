#pragma once

#include <vector>

#include "content/art/figures/footballer.h"
#include "engine/render/mesh.h"

namespace content {

inline constexpr float kCrownHeight = 1.785f;
inline constexpr float kChinHeight = 1.505f;

/// A face texture covers the front half of the head, and its edge is stretched over the back.
inline constexpr engine::Rect kFacePatch{{0, 0}, {2, 1}};
/// A spot of a face texture that shows nothing but the skin's tone.
inline constexpr engine::Vec2 kBareSkin{0.02f, 0.02f};

/// `u` runs around the head from the right ear over the face, and `v` from the crown to the chin.
engine::Vec3 skullPoint(Build build, float u, float v);

/// Skin materials, each with a tone and a face of its own.
const std::vector<engine::MaterialRef>& faces(Build build);

struct Hair {
    engine::MeshRef mesh;
    engine::MaterialRef material;
};

/// As many as there are faces, and each suits the face with its index.
const std::vector<Hair>& hairStyles(Build build, Detail detail);

}  // namespace content
