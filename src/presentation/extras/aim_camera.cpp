/*
 * Casts a ray from the ball towards its object and gives what it hits a transparent copy of its
 * first material, keeping the original under the object's name. Once `m_on` is cleared, `restore`
 * runs a single time until another fade arms it again.
 */
#include "presentation/extras/aim_camera.h"

#include "engine/physics/physics.h"
#include "match/ball.h"

void AimCamera::onFrame() {
    if (m_on && isNotAiming()) fadeBlockers();
    if (!m_on && !m_cleared) restore();
}

void AimCamera::fadeBlockers() {
    constexpr float kReachMetres = 2000;
    const engine::Vec3 origin = Ball::share ? Ball::share->position() : engine::Vec3{};
    m_renderers2.clear();
    for (const auto& hit : engine::castRay(origin, engine::normalised(object().position() - origin), kReachMetres)) {
        const engine::Object& blocker = hit.collider->object();
        const auto renderer = blocker.get<engine::MeshRenderer>();
        // An object already faded is passed over, or its see-through copy would be stored as the
        // original.
        if (!renderer || m_renderers.contains(blocker.name)) continue;
        engine::MaterialRef& material = renderer->materials.front();
        // `material` refers to the renderer's own slot, so the original must be saved before the
        // slot is overwritten.
        m_renderers[blocker.name] = {renderer, material};
        m_renderers2.insert(blocker.name);
        material = engine::makeMaterial(*material);
        material->blend = engine::Blend::Transparent;
        material->colour.a = alphaColor;
    }
    m_cleared = false;
}

void AimCamera::restore() {
    std::erase_if(m_renderers, [this](const auto& entry) {
        const auto& [name, faded] = entry;
        if (m_renderers2.contains(name)) return false;
        if (faded.renderer) faded.renderer->materials.front() = faded.material;
        return true;
    });
    m_cleared = true;
}
