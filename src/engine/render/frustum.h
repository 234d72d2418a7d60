#pragma once

#include "engine/geometry.h"

namespace engine {

/// False only if the box lies wholly outside the picture. `toClip` leads from the box's own space to clip space.
bool mayBeInView(const Mat4& toClip, Vec3 centre, Vec3 halfSize);

}  // namespace engine
