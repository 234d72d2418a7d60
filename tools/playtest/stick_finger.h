#pragma once

#include "engine/geometry.h"
#include "engine/scene/handle.h"

namespace engine {
class Stick;
}

namespace playtest {

/// A thumb on the on-screen stick. What it does is felt from the next frame on.
class StickFinger {
public:
    /// Each axis from -1 to 1, up positive; zero lifts the thumb. False when no stick is on the screen.
    bool hold(engine::Vec2 axes);
    void lift();

private:
    engine::Handle<engine::Stick> stick_;
    engine::Vec2 pixel_;
    bool isDown_ = false;
};

}  // namespace playtest
