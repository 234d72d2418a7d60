/*
 * Turns the touches noted in two successive steps into enter, stay and exit hooks for the
 * behaviours on both colliders' objects. note() fills present_ during a step; runHooks() compares
 * it with previous_, then moves it there and leaves present_ empty.
 */
#include "engine/physics/touch_log.h"

#include "engine/scene/behaviour.h"
#include "engine/scene/guard.h"

namespace engine {

void TouchLog::runHooks() {
    for (const auto& [key, touch] : previous_) {
        // A pair that has parted is told with the point, normal and velocity of the last step in
        // which it touched.
        if (!present_.contains(key)) announce(touch, Phase::Exit);
    }
    for (const auto& [key, touch] : present_) announce(touch, previous_.contains(key) ? Phase::Stay : Phase::Enter);
    previous_ = std::exchange(present_, {});
}

void TouchLog::announce(const Touch& touch, Phase phase) {
    Collider* first = touch.first.get();
    Collider* second = touch.second.get();
    // Checked afresh for each pair, since an earlier hook may have ended either collider. Such a
    // pair gets no exit hook.
    if (!first || !second || !first->isRunning() || !second->isRunning()) return;
    tell(*first, {*second, touch.point, touch.normal, touch.relativeVelocity}, phase);
    // The touch is stored as seen from the first collider, so the second gets both directions
    // reversed.
    tell(*second, {*first, touch.point, -touch.normal, -touch.relativeVelocity}, phase);
}

void TouchLog::tell(const Collider& own, const Contact& contact, Phase phase) {
    static constexpr std::array kContactHooks{&Behaviour::onContactEnter, &Behaviour::onContactStay,
                                              &Behaviour::onContactExit};
    static constexpr std::array kTriggerHooks{&Behaviour::onTriggerEnter, &Behaviour::onTriggerStay,
                                              &Behaviour::onTriggerExit};
    // Phase's order must match that of both hook tables.
    const auto hook = static_cast<std::size_t>(phase);
    const bool isOverlap = own.isTrigger || contact.other.isTrigger;

    // By index, since a hook may add components.
    const auto& components = own.object().components();
    for (std::size_t i = 0; i < components.size(); ++i) {
        auto* behaviour = dynamic_cast<Behaviour*>(components[i].get());
        if (!behaviour || !behaviour->isRunning() || !behaviour->hasStarted()) continue;
        guarded(typeid(*behaviour), [&] {
            isOverlap ? (behaviour->*kTriggerHooks[hook])(contact.other) : (behaviour->*kContactHooks[hook])(contact);
        });
    }
}

}  // namespace engine
