#pragma once

#include <functional>
#include <vector>

#include "content/art/figures/anatomy.h"
#include "engine/render/mesh.h"

namespace content {

/// An oval cross-section at a height.
struct Ring {
    float y;
    float halfWidth;
    float halfDepth;
    float z = 0;
    float x = 0;
};

/// From this height up a surface follows the joint alone; between two heights it follows both joints.
struct JointSpan {
    anatomy::Joint joint;
    float y = 0;
};

/// A skinned surface. `u` runs once around it from the right side over the front, and `v` from top to bottom.
struct Surface {
    std::function<engine::Vec3(float u, float v)> pointAt;
    int columns = 8;
    int rows = 4;
    /// Highest first.
    std::vector<JointSpan> joints;
    /// The part of the texture that it shows, in texture coordinates.
    engine::Rect patch;
    /// Where set, the patch is spread evenly between these two heights instead of over the rows.
    engine::Vec2 patchHeights;
    engine::Colour colour;
    /// Multiplies `colour`.
    std::function<engine::Colour(engine::Vec3 point, float u, float v)> tint;
    /// Changes a normal, to hide the crease where two surfaces of one garment meet.
    std::function<engine::Vec3(engine::Vec3 point, engine::Vec3 normal)> smoothing;
    /// -1 mirrors it from the figure's right to its left.
    float side = 1;
};

/// The smooth tube through the rings, highest first. A `squareness` above 0 fills out the ovals' corners.
std::function<engine::Vec3(float, float)> loft(std::vector<Ring> rings, float squareness = 0);
std::function<engine::Vec3(float, float)> ellipsoid(engine::Vec3 centre, engine::Vec3 radii, engine::Quat turn = {});

void addSurface(engine::Geometry& geometry, std::size_t part, const Surface& surface);

}  // namespace content
