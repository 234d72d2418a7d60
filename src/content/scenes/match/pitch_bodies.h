#pragma once

#include "engine/scene/object.h"

class CoreGame;

/// What the ball and the players meet on the pitch. None of it is seen: the stadium has the looks.
namespace content {

/// The ground, the boards, and the frames and nets of both goals.
void addPitchBodies();

/// The goal, line and area triggers and the spots of both ends, wired to the director, who must know his keepers.
void addPitchTriggers(CoreGame& director);

}  // namespace content
