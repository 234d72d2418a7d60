#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/behaviour.h"
#include "state/tags.h"

/// Throws the ball back against its object's forward direction.
class SpringCollider : public engine::Behaviour {
    /// In newton seconds.
    static constexpr float kImpulse = 25;

    void onContactEnter(const engine::Contact& contact) override {
        engine::Object& other = contact.other.object();
        if (other.tag == tags::kBall) other.get<engine::Rigidbody>()->addImpulse(object().forward() * -kImpulse);
    }
};
