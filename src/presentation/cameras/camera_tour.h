#pragma once

#include <vector>

#include "engine/scene/behaviour.h"

/// Takes its object through a list of camera moves, cutting from each to the next.
class CameraTour : public engine::Behaviour {
public:
    struct View {
        engine::Vec3 eye, target;
    };
    struct Shot {
        View from, to;
        float seconds;
    };

    /// After the last shot the tour goes on with the one at `repeatFrom`.
    explicit CameraTour(std::vector<Shot> shots, std::size_t repeatFrom = 0)
        : shots_(std::move(shots)), repeatFrom_(repeatFrom) {}

private:
    void onCreate() override { place(); }
    void onLateFrame() override;
    void place();

    std::vector<Shot> shots_;
    std::size_t repeatFrom_;
    std::size_t shot_ = 0;
    float elapsed_ = 0;
};
