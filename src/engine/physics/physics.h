#pragma once

#include <vector>

#include "engine/physics/collider.h"

namespace engine {

struct RayHit {
    Handle<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

/// Every solid collider that the ray enters within `distance`, the nearest first.
std::vector<RayHit> castRay(Vec3 origin, Vec3 direction, float distance);

/// Moves the bodies, then runs the contact and trigger hooks; only the frame loop calls it.
void stepPhysics(float seconds);

}  // namespace engine
