#pragma once

#include "engine/scene/object.h"

namespace content {

/// Adds the main camera, and the stadium and figures that it shows behind the menus.
engine::Object& addMenuBackdrop();

}  // namespace content
