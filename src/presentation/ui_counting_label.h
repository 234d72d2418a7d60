#pragma once

#include "engine/scene/behaviour.h"

/// Counts the label on its object up from 0, by one a frame.
class UICountingLabel : public engine::Behaviour {
public:
    int endingValue = 0;
    /// The label bounces when it gets there.
    bool endingAnimation = false;

private:
    void onStart() override;
    void onFrame() override;

    int index = 0;
    bool finished_ = false;
};
