#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/colour.h"
#include "engine/geometry.h"

namespace engine {

/// The most joints that one skinned mesh can follow.
inline constexpr int kMaxJoints = 32;

struct Vertex {
    Vec3 position;
    Vec3 normal = kUp;
    Vec2 uv;
    /// Multiplies the material's colour and texture.
    Colour colour;
    /// Skinned meshes only: the two joints that the vertex follows, and the share of the second.
    std::array<std::uint8_t, 2> joints{};
    float secondJointWeight = 0;
    /// The vertex's share of its material's sway, and how far ahead it swings, in radians.
    float sway = 0;
    float swayPhase = 0;
};

struct Geometry {
    std::vector<Vertex> vertices;
    /// One list of triangles for each material. The front of a triangle (a, b, c) faces cross(b - a, c - a).
    std::vector<std::vector<std::uint32_t>> parts;
};

/// Geometry that is built only when something first draws it.
class Mesh {
public:
    explicit Mesh(std::function<Geometry()> build) : build_(std::move(build)) {}

    const Geometry& geometry() const {
        if (!geometry_) geometry_ = build_();
        return *geometry_;
    }

    /// Has it built anew before it is next drawn; the renderer notices by the revision.
    void invalidate() {
        geometry_.reset();
        ++revision_;
    }
    int revision() const { return revision_; }

private:
    int revision_ = 0;
    std::function<Geometry()> build_;
    mutable std::optional<Geometry> geometry_;
};

using MeshRef = std::shared_ptr<const Mesh>;

}  // namespace engine
