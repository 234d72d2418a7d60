#pragma once

#include "engine/animation/animator.h"

/// The state machines that join the rules to the clips. Each goes on a dressed figure's object.
namespace content {

/// Also serves a figure that is no `Player`, such as the referee; a `Player` must be on the object already.
engine::Animator& addOutfieldAnimator(engine::Object& figure);
engine::Animator& addKeeperAnimator(engine::Object& figure);

}  // namespace content
