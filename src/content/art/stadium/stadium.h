#pragma once

#include "engine/render/material.h"
#include "engine/scene/object.h"

namespace content {

/// Adds the pitch, goals, boards, stands and sky around the origin, to the measures of match/pitch.h. It is only
/// looks: nothing in it collides. The tunnel and the dugouts are at -x. A stand makes way for a camera that is in it or
/// behind it.
engine::Object& addStadium(engine::Object& parent);

/// The one material of every stadium's grass. A new stadium gives it the texture that the player has chosen.
const engine::MaterialRef& grassMaterial();

}  // namespace content
