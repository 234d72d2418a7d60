#pragma once

#include "content/art/figures/footballer.h"
#include "engine/render/camera.h"

/// What the scenes that only put on a show have in common.
namespace content {

engine::Camera& addMainCamera(engine::Object& parent, float fieldOfView);

/// A figure that stands there, turned right by `heading` degrees, and plays a looping clip out of step with others.
engine::Object& addPerformer(engine::Object& parent, engine::Vec3 position, float heading, const Figure& figure,
                             std::string_view clip);

/// A material for flags that wave; give it the flag's texture.
engine::MaterialRef flagCloth();
/// A large flag on a pole. It flies to the right for someone who looks along `heading`.
void addFlagPole(engine::Object& parent, engine::Vec3 position, float heading, const engine::MaterialRef& cloth);

/// A fountain of sparks that never ends.
void addSparkFountain(engine::Object& parent, engine::Vec3 position);

}  // namespace content
