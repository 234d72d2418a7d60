#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/widget.h"

/// Shows on its object's label how many frames a second are drawn. Logic always runs at 60, so it counts paintings.
class FPSTest : public engine::Behaviour {
    struct PaintCounter : engine::Graphic {
        int frames = 0;

        void paint(engine::DrawList&, engine::Vec2) override { ++frames; }
    };

    void onStart() override { run(measure()); }
    engine::Routine measure();
};
