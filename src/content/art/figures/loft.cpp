/*
 * Turns shapes given as functions of `u` and `v` into skinned triangle meshes. `loft` and
 * `ellipsoid` return such functions, and a `Surface` carries one together with its grid, texture
 * patch, tint and joints. `addSurface` walks the grid and has `vertexAt` work out position,
 * normal, texture spot, colour and joint weights for each point. It appends to the geometry it is
 * given, so one mesh can be put together from many surfaces.
 */
#include "content/art/figures/loft.h"

#include <algorithm>
#include <cmath>
#include <glm/gtx/spline.hpp>

namespace content {
namespace {

using engine::kPi;
using engine::Vec3;

/// In `u` and `v`: how far apart the points are that a normal is taken from.
constexpr float kNormalStep = 0.012f;

Ring ringAt(const std::vector<Ring>& rings, float v) {
    const int last = static_cast<int>(rings.size()) - 1;
    // Held at the last gap, so that v 1 gives t 1 there and lands on the last ring. With 6 rings,
    // v 0.5 is 2.5: halfway between rings 2 and 3, with rings 1 and 4 bending the curve.
    const int index = std::min(static_cast<int>(v * last), last - 1);
    const float t = v * last - index;
    const auto along = [&](float Ring::*field) {
        // Neighbours beyond the ends repeat the end ring. The `vec1` is there because `catmullRom`
        // works on vectors, not on bare floats.
        const auto at = [&](int offset) { return glm::vec1(rings[std::clamp(index + offset, 0, last)].*field); };
        return glm::catmullRom(at(-1), at(0), at(1), at(2), t).x;
    };
    return {along(&Ring::y), along(&Ring::halfWidth), along(&Ring::halfDepth), along(&Ring::z), along(&Ring::x)};
}

Vec3 normalAt(const Surface& surface, float u, float v) {
    // Stays clear of the ends, where a closed surface shrinks to a point.
    v = std::clamp(v, kNormalStep, 1 - kNormalStep);
    // Near the seam this asks for a `u` slightly below 0 or above 1, so a shape must accept that
    // and carry on around.
    const Vec3 around = surface.pointAt(u + kNormalStep, v) - surface.pointAt(u - kNormalStep, v);
    const Vec3 down = surface.pointAt(u, v + kNormalStep) - surface.pointAt(u, v - kNormalStep);
    const Vec3 normal = glm::cross(around, down);
    // A surface without extent here has no direction, and normalising zero would give NaN.
    return normal == Vec3{} ? engine::kUp : glm::normalize(normal);
}

void bind(engine::Vertex& vertex, const std::vector<JointSpan>& spans) {
    const float y = vertex.position.y;
    // Spans must be sorted from high to low and must not be empty. With spans at 1.5 and 1.0, y
    // 1.25 lies between them and weighs both joints equally. Above the first span only its joint
    // counts; below the last, the weight of the upper joint falls to 0.
    const auto lower = std::find_if(spans.begin(), spans.end() - 1, [y](const JointSpan& span) { return span.y <= y; });
    const auto upper = lower == spans.begin() ? lower : lower - 1;
    vertex.joints = {lower->joint, upper->joint};
    if (upper != lower) vertex.secondJointWeight = glm::smoothstep(lower->y, upper->y, y);
}

engine::Vertex vertexAt(const Surface& surface, float u, float v) {
    const Vec3 mirror{surface.side, 1, 1};
    const Vec3 point = surface.pointAt(u, v);
    const engine::Vec2 heights = surface.patchHeights;
    // With two different heights the texture follows the point's height instead of `v`: between
    // 1.4 and 0.9, y 1.15 reads the middle of the patch.
    const float down =
        heights.x == heights.y ? v : std::clamp((heights.x - point.y) / (heights.x - heights.y), 0.0f, 1.0f);
    const Vec3 normal = normalAt(surface, u, v);
    // Smoothing sees the unmirrored point and normal; the mirror is applied to its result.
    engine::Vertex vertex{.position = point * mirror,
                          .normal = (surface.smoothing ? surface.smoothing(point, normal) : normal) * mirror,
                          .uv = surface.patch.origin + surface.patch.size * engine::Vec2(u, down),
                          .colour = surface.tint ? surface.colour * surface.tint(point, u, v) : surface.colour};
    bind(vertex, surface.joints);
    return vertex;
}

}  // namespace

std::function<Vec3(float, float)> loft(std::vector<Ring> rings, float squareness) {
    return [rings = std::move(rings), squareness](float u, float v) {
        const Ring ring = ringAt(rings, v);
        const float angle = 2 * kPi * u;
        // Pushes the diagonals out and leaves the axes alone, so half width and half depth still
        // hold: a squareness of 0.1 adds a tenth at 45 degrees.
        const float corner = 1 + squareness * std::pow(std::sin(2 * angle), 2.0f);
        return Vec3{ring.x + ring.halfWidth * corner * std::cos(angle), ring.y,
                    ring.z + ring.halfDepth * corner * std::sin(angle)};
    };
}

std::function<Vec3(float, float)> ellipsoid(Vec3 centre, Vec3 radii, engine::Quat turn) {
    return [=](float u, float v) {
        const float girth = std::sin(kPi * v);
        return centre +
               turn * (radii * Vec3{girth * std::cos(2 * kPi * u), std::cos(kPi * v), girth * std::sin(2 * kPi * u)});
    };
}

void addSurface(engine::Geometry& geometry, std::size_t part, const Surface& surface) {
    // Indices count from here, since earlier surfaces may already have put vertices in.
    const auto first = static_cast<std::uint32_t>(geometry.vertices.size());
    const std::uint32_t stride = surface.columns + 1;
    // Only ever grows the list. It has to come before the reference below, which a resize could
    // leave dangling.
    geometry.parts.resize(std::max(geometry.parts.size(), part + 1));
    std::vector<std::uint32_t>& triangles = geometry.parts[part];
    for (int row = 0; row <= surface.rows; ++row) {
        // The seam has two columns of vertices in the same place, one with `u` 0 and one with `u`
        // 1, so the texture does not run backwards across the last cell.
        for (int column = 0; column <= surface.columns; ++column) {
            geometry.vertices.push_back(vertexAt(surface, float(column) / surface.columns, float(row) / surface.rows));
            if (row == surface.rows || column == surface.columns) continue;
            const std::uint32_t corner = first + row * stride + column;
            // Mirroring turns triangles inside out, so the other side swaps two corners. With 16
            // columns the first cell gives 0, 1, 17 and 1, 18, 17; mirrored it gives 0, 17, 1 and
            // 17, 18, 1.
            const std::uint32_t across = corner + (surface.side > 0 ? 1 : stride);
            const std::uint32_t below = corner + (surface.side > 0 ? stride : 1);
            triangles.insert(triangles.end(), {corner, across, below, across, corner + stride + 1, below});
        }
    }
}

}  // namespace content
