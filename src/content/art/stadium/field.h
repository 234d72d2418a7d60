#pragma once

#include "content/art/stadium/modeller.h"

namespace content {

/// The grass up to the boards with its markings, goals and corner flags.
void addField(Object& stadium, const engine::MaterialRef& grass);

/// Adds a cloth that hangs to the right of its top left corner and waves more the further it is from there, if its
/// material sways.
void modelCloth(Modeller& model, Vec3 topLeft, Vec2 size, int columns);

}  // namespace content
