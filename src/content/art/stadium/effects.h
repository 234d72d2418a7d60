#pragma once

#include "engine/render/particles.h"

namespace content {

/// Confetti that keeps falling from a height, through a box of that half width and half depth, in metres.
engine::Swarm fallingConfetti(engine::Vec2 halfArea, float height, int count);

}  // namespace content
