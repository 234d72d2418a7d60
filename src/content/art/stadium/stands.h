#pragma once

#include "engine/scene/object.h"

namespace content {

/// The bowl with its crowd: roofed stands along the sides, open ends with screens, floodlights in the corners.
void addStands(engine::Object& stadium);

}  // namespace content
