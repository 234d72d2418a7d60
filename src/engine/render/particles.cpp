/*
 * Works out a swarm of particles from its age alone, so no particle is stored or stepped between
 * frames. Swarm::at() decides which are alive and gives each a generator seeded with its number,
 * from which fly() draws its path and looks. The emitter advances the age and invalidates its mesh
 * every frame; the mesh then calls buildGeometry() when its geometry is next needed, which makes
 * one camera-facing quad for each living particle.
 */
#include "engine/render/particles.h"

#include <algorithm>

#include "engine/clock.h"
#include "engine/random.h"
#include "engine/render/camera.h"

namespace engine {
namespace {

Vec3 pointInCube(Random& random) {
    // Braces fix the order of the draws from left to right.
    return {random.real(-1, 1), random.real(-1, 1), random.real(-1, 1)};
}

// The draws must come in the same order at every age, or a particle would change its path in
// flight.
Swarm::Particle fly(const Swarm& swarm, Random& random, float age) {
    const float share = age / swarm.lifeSeconds;
    const Vec3 start = swarm.spread * pointInCube(random);
    const Vec3 direction = normalised(pointInCube(random));
    const Vec3 velocity = swarm.velocity + swarm.scatter * direction * random.real(0.3f, 1);
    // The distance covered by a speed that decays exponentially: with a drag of 2 it approaches
    // half a second's worth. Without drag the formula would divide by zero.
    const float coasted = swarm.drag > 0 ? (1 - std::exp(-swarm.drag * age)) / swarm.drag : age;

    Swarm::Particle particle{.position = start + velocity * coasted + swarm.gravity * (age * age / 2)};
    particle.halfSize = swarm.size * (random.real(0.35f, 0.6f) * lerp(1, swarm.growth, share));
    particle.angle = random.real(0, 2 * kPi);
    particle.angle += swarm.tumble * random.real(-0.5f, 0.5f) * age;
    // Shrinking and flipping the height makes the flat quad seem to turn over; the material is
    // double-sided, so its back shows too.
    if (swarm.tumble > 0) particle.halfSize.y *= std::cos(particle.angle + swarm.tumble * random.real(0.5f, 1) * age);
    particle.colour = swarm.colours[random.integer(0, static_cast<int>(swarm.colours.size()) - 1)];
    // Opacity falls only in the last part of life: with a fade of 0.25, a particle 90% through has
    // 0.4 left.
    particle.colour.a *= std::min(1.0f, (1 - share) / swarm.fade);
    return particle;
}

}  // namespace

std::vector<Swarm::Particle> Swarm::at(float seconds) const {
    std::vector<Particle> alive;
    for (int number = 0; number < count; ++number) {
        const float turn = static_cast<float>(number) / count;
        // A loop spreads ages over the lifetime: four particles living 2 s start at 0, 0.5, 1 and
        // 1.5. Otherwise births spread over emitSeconds, and a negative age means not yet born.
        const float age = loops ? std::fmod(seconds + turn * lifeSeconds, lifeSeconds) : seconds - turn * emitSeconds;
        Random random(number + 1);
        if (age >= 0 && age < lifeSeconds) alive.push_back(fly(*this, random, age));
    }
    return alive;
}

void ParticleEmitter::onCreate() {
    mesh_ = std::make_shared<Mesh>(
        [self = Handle<ParticleEmitter>(this)] { return self ? self->buildGeometry() : Geometry{}; });
    object().add<MeshRenderer>(
        mesh_, makeMaterial({.texture = swarm_.texture, .blend = blend_, .lit = false, .doubleSided = true}));
}

void ParticleEmitter::onFrame() {
    age_ += deltaTime();
    mesh_->invalidate();
}

Geometry ParticleEmitter::buildGeometry() const {
    const Handle<Camera> camera = Camera::current();
    // Cancels the object's own rotation, because the vertices are in its space.
    const Quat facing = glm::conjugate(object().rotation()) * (camera ? camera->object().rotation() : Quat{});
    Geometry geometry{.parts = {{}}};
    for (const Swarm::Particle& particle : swarm_.at(age_)) {
        const Quat turned = facing * glm::angleAxis(particle.angle, kForward);
        const auto first = static_cast<std::uint32_t>(geometry.vertices.size());
        for (const Vec2& uv : {Vec2{0, 0}, {1, 0}, {1, 1}, {0, 1}}) {
            const Vec3 corner = turned * Vec3((uv * 2.0f - 1.0f) * particle.halfSize, 0);
            geometry.vertices.push_back({.position = particle.position + corner, .uv = uv, .colour = particle.colour});
        }
        // Offset by the quad's first vertex: the second quad uses 4, 5, 6 and 4, 6, 7.
        for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) geometry.parts[0].push_back(first + corner);
    }
    return geometry;
}

}  // namespace engine
