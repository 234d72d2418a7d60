#pragma once

#include "engine/scene/behaviour.h"

/// The point that the referee runs to: near the ball, but off the line of play. It moves in strides of several
/// metres, so that he runs and stands in turn.
class RefereeTarget : public engine::Behaviour {
    void onFrame() override;
};
