#pragma once

#include "engine/scene/behaviour.h"

namespace engine {
class Label;
}

/// Counts the label on its object up to a prize, one step a frame, once.
class PlarnCountingLabelScript : public engine::Behaviour {
public:
    /// Bounces the label when the count ends.
    bool endingAnimation = true;
    /// To be set before the first frame.
    int endingValue = 0;

private:
    void onStart() override;
    void onFrame() override;

    int index = 0;
    engine::Handle<engine::Label> label_;
};
