#pragma once

#include "engine/geometry.h"
#include "engine/scene/component.h"

namespace engine {

/// Where two surfaces meet, their values are multiplied.
struct Surface {
    float friction = 0.7f;
    float bounciness = 0;

    bool operator==(const Surface&) const = default;
};

/// Gives its object a shape, in metres whatever the object's scale. With a `Rigidbody` on the same object a solid
/// shape is moved by the simulation; any other just stays with its object.
///
/// A collider that ceases to run leaves its contacts and triggers without exit hooks.
class Collider : public Listed<Collider> {
public:
    struct Shape {
        enum class Kind { Sphere, Capsule, Box, Ground } kind;
        /// Half the extent along each of the object's axes.
        Vec3 halfSize;

        bool operator==(const Shape&) const = default;
    };

    /// In the object's frame.
    Vec3 centre;
    Surface surface;
    /// Stops nothing, and reports the colliders that overlap it if either of the two has a `Rigidbody`.
    bool isTrigger = false;

    virtual Shape shape() const = 0;
};

class SphereCollider : public Collider {
public:
    explicit SphereCollider(float size) : radius(size) {}

    float radius;

    Shape shape() const override { return {Shape::Kind::Sphere, Vec3{radius}}; }
};

class CapsuleCollider : public Collider {
public:
    enum class Axis { X, Y, Z };

    CapsuleCollider(float thickness, float length) : radius(thickness), height(length) {}

    float radius;
    /// From tip to tip.
    float height;
    Axis axis = Axis::Y;

    Shape shape() const override {
        Vec3 halfSize{radius};
        halfSize[static_cast<int>(axis)] = glm::max(height / 2, radius);
        return {Shape::Kind::Capsule, halfSize};
    }
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec3 extent) : size(extent) {}

    Vec3 size;

    Shape shape() const override { return {Shape::Kind::Box, size * 0.5f}; }
};

/// Everything below its object, without an edge.
class GroundCollider : public Collider {
public:
    Shape shape() const override { return {Shape::Kind::Ground, {}}; }
};

/// Two solid colliders touch, as seen from one of them.
struct Contact {
    Collider& other;
    Vec3 point;
    /// Points away from the other collider.
    Vec3 normal;
    /// The other's velocity less our own, before the impact.
    Vec3 relativeVelocity;
};

}  // namespace engine
