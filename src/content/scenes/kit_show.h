#pragma once

#include "engine/scene/object.h"

namespace content {

/// Adds a footballer who passes the time and changes from one national kit to the next. He stands on the returned
/// object's origin and faces +z, and needs a free metre behind him.
engine::Object& addKitShow(engine::Object& parent, engine::Vec3 position = {});

}  // namespace content
