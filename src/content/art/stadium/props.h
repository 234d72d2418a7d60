#pragma once

#include "engine/render/trail.h"
#include "engine/scene/object.h"

/// The loose things on the pitch. They are only looks: bodies, colliders and rules are the caller's to add.
namespace content {

/// Makes `ball` look like one, with a shadow (a child with its tag) that stays on the grass below it. Returns its
/// trail, a component of `ball` that is switched off.
engine::Trail& addBallModel(engine::Object& ball);

/// Gives `ring` the ring with its pointer, and turns it flat. It lies in the object's own xy plane and points along
/// -y, so that looking somewhere and then turning by (90, 180, 0) points it there.
void addSelectionRingModel(engine::Object& ring);

/// Gives `bomb`, which rests at a height of 0.12, its mesh, its rotation tween and a child with the colour tween.
/// Returns the spring. The body is about `kBombRadius` in radius.
engine::Object& addBombModel(engine::Object& bomb);
inline constexpr float kBombRadius = 0.36f;

// Each of these adds a child that stands on its origin, and returns it.

/// A golden cup, one metre tall.
engine::Object& addTrophy(engine::Object& parent, engine::Vec3 position = {});
engine::Object& addTrainingCone(engine::Object& parent, engine::Vec3 position = {});
/// Bobs above its origin and points down at it.
engine::Object& addPointerArrow(engine::Object& parent, engine::Vec3 position = {});

}  // namespace content
