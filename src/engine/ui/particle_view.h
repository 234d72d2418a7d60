#pragma once

#include "engine/render/particles.h"
#include "engine/ui/widget.h"

namespace engine {

/// Shows a swarm around the middle of its widget, y up, from the moment it is switched on. It plays on while the game
/// is paused.
class ParticleView : public Graphic {
public:
    explicit ParticleView(Swarm swarm) : swarm_(std::move(swarm)) {}

    void paint(DrawList& list, Vec2 size) override;

private:
    void onEnable() override;

    Swarm swarm_;
    double startTime_ = 0;
};

}  // namespace engine
