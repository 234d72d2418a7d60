#pragma once

#include "engine/scene/object.h"

namespace content {

/// Adds a main camera and the stadium, in which the own team celebrates around a trophy under falling confetti.
engine::Object& addVictoryStage();

}  // namespace content
