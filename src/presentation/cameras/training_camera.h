#pragma once

#include <cstddef>

#include "engine/scene/behaviour.h"

/// Follows the controlled player in training, from one of three sides.
class TrainingCamera : public engine::Behaviour {
public:
    void changeCameraState();

private:
    void onStart() override;
    void onLateFrame() override;

    std::size_t view_ = 0;
    engine::Vec3 offset_;
    engine::Vec3 focus_;
};
