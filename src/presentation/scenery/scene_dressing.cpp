/*
 * Small scene behaviours that work independently of each other.
 */
#include "presentation/scenery/scene_dressing.h"

#include "engine/clock.h"
#include "engine/physics/collider.h"
#include "shell/sound_effect_manager.h"
#include "state/tags.h"

void Scroll::onFrame() {
    _mat->textureOffset = {scroll, 0};
    // A positive speed lowers the offset, from the next frame on.
    scroll -= engine::deltaTime() * speed;
}

void Shadow::onLateFrame() {
    // Set late in the frame, so that the parent's turn in onFrame is overridden.
    object().setRotation(engine::fromEuler({-90, 0, 0}));
}

void KeepOnGround::onLateFrame() {
    // A slight lift keeps the object just above the grass.
    constexpr engine::Vec3 kClearance{0, 0.02f, 0};
    object().setPosition(engine::level(object().parent()->position()) + kClearance);
}

void MaterialSound::onContactEnter(const engine::Contact& contact) {
    constexpr float kSilentUpToSpeed = 2;
    if (contact.other.object().tag == tags::kBall && glm::length(contact.relativeVelocity) > kSilentUpToSpeed) {
        SoundEffectManager::playMetalSound();
    }
}
