/*
 * Supplies the vector, angle and rotation helpers that the engine shares, as pure functions
 * without state. Input that gives no direction yields a zero vector or no rotation instead of NaN.
 */
#include "engine/geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

Vec3 normalised(Vec3 v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : Vec3{};
}

float angleBetween(Vec3 a, Vec3 b) {
    const float lengths = glm::length(a) * glm::length(b);
    if (lengths < 1e-10f) return 0;
    // Rounding can push the quotient just past 1, where `acos` would return NaN.
    return glm::degrees(std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)));
}

Vec3 moveTowards(Vec3 from, Vec3 to, float maxDistance) {
    return glm::distance(from, to) <= maxDistance ? to : from + normalised(to - from) * maxDistance;
}

float lerp(float from, float to, float t) {
    return from + (to - from) * std::clamp(t, 0.0f, 1.0f);
}

Vec3 lerp(Vec3 from, Vec3 to, float t) {
    return from + (to - from) * std::clamp(t, 0.0f, 1.0f);
}

float lerpAngle(float from, float to, float t) {
    // `std::remainder` gives the turn nearest to zero: from 350 to 10, the difference of -340
    // becomes 20, so halfway is 360. The result is not wrapped.
    return lerp(from, from + std::remainder(to - from, 360.0f), t);
}

Quat slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, std::clamp(t, 0.0f, 1.0f)));
}

Quat turnAbout(Vec3 axis, float degrees) {
    return glm::angleAxis(glm::radians(degrees), normalised(axis));
}

Quat fromEuler(Vec3 degrees) {
    // The rightmost factor acts first. `toEuler` relies on this order.
    return turnAbout(kUp, degrees.y) * turnAbout(kRight, degrees.x) * turnAbout(kForward, degrees.z);
}

Vec3 toEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // Here the turns about y and z share one axis and cannot be told apart, so y takes the whole
    // turn and z stays 0.
    const bool looksStraightUpOrDown = std::abs(m[2].y) > 0.99999f;
    const Vec3 radians{std::asin(std::clamp(-m[2].y, -1.0f, 1.0f)),
                       looksStraightUpOrDown ? std::atan2(-m[0].z, m[0].x) : std::atan2(m[2].x, m[2].z),
                       looksStraightUpOrDown ? 0 : std::atan2(m[0].y, m[1].y)};
    // Brings -90 to 270 and leaves 0 at 0.
    return glm::mod(glm::degrees(radians) + 360.0f, 360.0f);
}

Quat lookRotation(Vec3 direction, Vec3 up) {
    const Vec3 forward = normalised(direction);
    if (forward == Vec3{}) return {};
    Vec3 right = normalised(glm::cross(up, forward));
    // The cross product vanishes when `up` lies along the direction, as when looking straight up
    // with the default `up`.
    if (right == Vec3{}) right = std::abs(forward.x) < 0.9f ? kRight : kForward;
    return glm::normalize(glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward)));
}

Mat4 composeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    return {Vec4(m[0] * scale.x, 0), Vec4(m[1] * scale.y, 0), Vec4(m[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace engine
