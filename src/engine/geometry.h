#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

/// Space is left-handed: x right, y up, z forward. One unit is a metre and angles are in degrees.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

/// An upright rectangle on the screen; y grows downwards.
struct Rect {
    Vec2 origin;
    Vec2 size;

    Vec2 centre() const { return origin + size * 0.5f; }
    Vec2 end() const { return origin + size; }
    bool contains(Vec2 p) const { return p.x >= origin.x && p.y >= origin.y && p.x <= end().x && p.y <= end().y; }
};

/// The unit vector along `v`, or zero when `v` is too short to have a direction.
Vec3 normalised(Vec3 v);
/// `v` without its height.
inline Vec3 level(Vec3 v) {
    return {v.x, 0, v.z};
}
/// From 0 to 180; 0 when either vector is zero.
float angleBetween(Vec3 a, Vec3 b);
Vec3 moveTowards(Vec3 from, Vec3 to, float maxDistance);

/// Interpolations clamp `t` to 0..1. `lerpAngle` takes the short way round.
float lerp(float from, float to, float t);
Vec3 lerp(Vec3 from, Vec3 to, float t);
float lerpAngle(float from, float to, float t);
Quat slerp(Quat from, Quat to, float t);

/// A positive turn about y is to the right; about x it dips the nose.
Quat turnAbout(Vec3 axis, float degrees);
/// Turns about z, then x, then y.
Quat fromEuler(Vec3 degrees);
/// The inverse of `fromEuler`, each angle from 0 to 360.
Vec3 toEuler(Quat rotation);
/// The rotation whose forward axis points along `direction`; no rotation when that is zero.
Quat lookRotation(Vec3 direction, Vec3 up = kUp);

/// Scales, then turns, then moves.
Mat4 composeMatrix(Vec3 position, Quat rotation, Vec3 scale = Vec3{1});

}  // namespace engine
