#pragma once

#include "content/art/figures/footballer.h"
#include "engine/render/mesh.h"

namespace content {

/// All of a figure but its hair, in two parts: what shows the kit texture, and what shows the face texture.
engine::Geometry buildBody(Build build, Role role, Detail detail, int number);

}  // namespace content
