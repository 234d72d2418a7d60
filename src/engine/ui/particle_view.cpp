/*
 * Draws each particle as a textured box, with positions worked out afresh from the time since the
 * view was enabled.
 */
#include "engine/ui/particle_view.h"

#include "engine/clock.h"
#include "engine/ui/draw_list.h"

namespace engine {

void ParticleView::onEnable() {
    startTime_ = unscaledTime();
}

void ParticleView::paint(DrawList& list, Vec2 size) {
    const Handle<Widget> widget = object().get<Widget>();
    for (const Swarm::Particle& particle : swarm_.at(static_cast<float>(unscaledTime() - startTime_))) {
        const Vec2 centre = size / 2.0f + Vec2(particle.position.x, -particle.position.y);
        const float cosine = std::cos(particle.angle), sine = std::sin(particle.angle);
        const glm::mat3 turned{{cosine, sine, 0}, {-sine, cosine, 0}, Vec3(centre, 1)};
        // A half size may be negative, but the box needs a positive extent.
        const Vec2 halfSize = glm::abs(particle.halfSize);
        list.begin(widget->toPixels * turned, list.restingScale(), widget->shownTint);
        list.add({.box = {-halfSize, 2.0f * halfSize}, .top = particle.colour * colour, .texture = swarm_.texture});
    }
    // Puts the widget's own transform back, so that later drawing does not inherit the last
    // particle's.
    list.begin(widget->toPixels, list.restingScale(), widget->shownTint);
}

}  // namespace engine
