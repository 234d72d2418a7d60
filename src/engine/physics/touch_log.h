#pragma once

#include <map>
#include <utility>

#include "engine/physics/collider.h"

namespace engine {

/// Remembers which colliders touch from one step to the next, and tells their behaviours. Internal to the engine.
class TouchLog {
public:
    /// The colliders' serial numbers, the lower first. Hooks run in this order, which no address can disturb.
    using Key = std::pair<int, int>;

    /// As seen from `first`.
    struct Touch {
        Handle<Collider> first;
        Handle<Collider> second;
        Vec3 point;
        Vec3 normal;
        Vec3 relativeVelocity;
    };

    /// Of several reports of one pair within a step, the first counts.
    void note(Key key, Touch touch) { present_.try_emplace(key, std::move(touch)); }
    /// Ends the step.
    void runHooks();

private:
    enum class Phase { Enter, Stay, Exit };

    static void announce(const Touch& touch, Phase phase);
    static void tell(const Collider& own, const Contact& contact, Phase phase);

    std::map<Key, Touch> present_;
    std::map<Key, Touch> previous_;
};

}  // namespace engine
