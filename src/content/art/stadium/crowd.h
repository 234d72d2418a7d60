#pragma once

#include "content/art/stadium/modeller.h"
#include "engine/random.h"

namespace content {

/// A sheet of painted supporters, who bob in their seats.
const engine::MaterialRef& crowdMaterial();

/// Adds a supporter, as a card for that material. Those of one `block` mostly wear the same colours.
void modelSupporter(Modeller& model, engine::Random& random, Vec3 feet, Vec3 facing, int block);

}  // namespace content
