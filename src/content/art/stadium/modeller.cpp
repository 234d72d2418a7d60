/*
 * Gathers vertices and triangles for one mesh. Every shape ends in sheet, which applies the
 * present placement, colour and part: wall and floor go through quad, box is put together from
 * those, and tube, lathe and sphere bend a sheet round. A shape therefore takes only the settings
 * made before it. modelled wraps a list of such steps in a mesh that runs them on a fresh
 * Modeller.
 */
#include "content/art/stadium/modeller.h"

namespace content {

using engine::kPi;
using engine::Rect;
using engine::Vertex;

Modeller& Modeller::colour(Colour colour) {
    colour_ = colour;
    return *this;
}

Modeller& Modeller::part(std::size_t index) {
    part_ = index;
    // Indices that were skipped become empty parts, so that sheet can always index with `part_`.
    if (geometry_.parts.size() <= index) geometry_.parts.resize(index + 1);
    return *this;
}

Modeller& Modeller::placed(Vec3 position, engine::Quat rotation, const std::function<void()>& steps) {
    // The position is turned by the outer rotation, so it must be worked out before the next line
    // replaces that. This is what lets placements nest.
    const Vec3 outerPosition = std::exchange(position_, position_ + rotation_ * position);
    const engine::Quat outerRotation = std::exchange(rotation_, rotation_ * rotation);
    steps();
    // Only the placement is put back; a colour or part chosen inside `steps` stays in force.
    position_ = outerPosition;
    rotation_ = outerRotation;
    return *this;
}

// Both counts must be at least 1, as the shares are divided by them. Neighbouring cells share
// vertices, so a sheet has (columns + 1) * (rows + 1).
Modeller& Modeller::sheet(int columns, int rows, const std::function<Vertex(Vec2)>& at) {
    const auto first = static_cast<std::uint32_t>(geometry_.vertices.size());
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            Vertex vertex = at(Vec2(column, row) / Vec2(columns, rows));
            vertex.position = position_ + rotation_ * vertex.position;
            vertex.normal = rotation_ * vertex.normal;
            vertex.colour = vertex.colour * colour_;
            geometry_.vertices.push_back(vertex);
            // The last row and column only close the cells before them.
            if (row == rows || column == columns) continue;
            // The indices may point at vertices that are still to come. For a single cell with
            // `first` at 0 the triangles are 0, 1, 3 and 0, 3, 2, clockwise from the front.
            const std::uint32_t top = first + row * (columns + 1) + column, bottom = top + columns + 1;
            geometry_.parts[part_].insert(geometry_.parts[part_].end(),
                                          {top, top + 1, bottom + 1, top, bottom + 1, bottom});
        }
    }
    return *this;
}

Modeller& Modeller::quad(const std::array<Vec3, 4>& corners, Rect window) {
    // The cross product of the diagonals points towards the viewer who sees the corners clockwise.
    const Vec3 normal = engine::normalised(glm::cross(corners[2] - corners[0], corners[3] - corners[1]));
    return sheet(1, 1, [&](Vec2 share) {
        const Vec3 top = glm::mix(corners[0], corners[1], share.x), bottom = glm::mix(corners[3], corners[2], share.x);
        return Vertex{glm::mix(top, bottom, share.y), normal, window.origin + share * window.size};
    });
}

Modeller& Modeller::wall(Vec3 left, Vec3 right, float height, Rect window) {
    const Vec3 rise{0, height, 0};
    return quad({left + rise, right + rise, right, left}, window);
}

Modeller& Modeller::floor(Vec2 low, Vec2 high, float height, Rect window) {
    return quad({{{low.x, height, high.y}, {high.x, height, high.y}, {high.x, height, low.y}, {low.x, height, low.y}}},
                window);
}

Modeller& Modeller::box(Vec3 centre, Vec3 size) {
    const Vec3 low = centre - size / 2.0f, high = centre + size / 2.0f;
    // Anticlockwise from above, so that each wall runs left to right as seen from outside, and the
    // same order faces down for the underside.
    const Vec3 feet[] = {low, {high.x, low.y, low.z}, {high.x, low.y, high.z}, {low.x, low.y, high.z}};
    for (int side = 0; side < 4; ++side) wall(feet[side], feet[(side + 1) % 4], size.y);
    return floor({low.x, low.z}, {high.x, high.z}, high.y).quad({feet[0], feet[1], feet[2], feet[3]});
}

Modeller& Modeller::tube(const std::vector<Vec3>& way, float radius, int sides) {
    const int last = static_cast<int>(way.size()) - 1;
    // Each ring is the one before, turned just enough to follow the bend, so that the tube never twists.
    std::vector<engine::Quat> rings;
    // Needs at least two points, which must differ.
    engine::Quat ring = engine::lookRotation(way[1] - way[0]);
    for (int point = 0; point <= last; ++point) {
        const Vec3 heading = engine::normalised(way[std::min(point + 1, last)] - way[std::max(point - 1, 0)]);
        rings.push_back(ring = engine::Quat(ring * engine::kForward, heading) * ring);
    }
    return sheet(sides, last, [&](Vec2 share) {
        // Rounding recovers the index of the point, which the division into shares may have left
        // slightly off.
        const auto point = std::lround(share.y * last);
        const Vec3 outwards = rings[point] * Vec3(std::cos(share.x * 2 * kPi), std::sin(share.x * 2 * kPi), 0);
        return Vertex{way[point] + outwards * radius, outwards, share};
    });
}

Modeller& Modeller::lathe(const std::vector<Vec2>& outline, int sides) {
    const int last = static_cast<int>(outline.size()) - 1;
    return sheet(sides, last, [&](Vec2 share) {
        // The outline goes up but sheet's rows go down, so row 0 takes the last point.
        const int point = static_cast<int>(std::lround((1 - share.y) * last));
        // The slope spans both neighbours, which rounds the shading at a bend; a sharp edge needs
        // a separate lathe. A rising outline faces outwards, one that runs inwards faces up, and
        // one that falls faces the axis.
        const Vec2 slope = outline[std::min(point + 1, last)] - outline[std::max(point - 1, 0)];
        const Vec3 outwards{std::cos(share.x * 2 * kPi), 0, std::sin(share.x * 2 * kPi)};
        return Vertex{outwards * outline[point].x + engine::kUp * outline[point].y,
                      engine::normalised(outwards * slope.y - engine::kUp * slope.x), share};
    });
}

Modeller& Modeller::sphere(Vec3 centre, float radius, int sides) {
    return sheet(sides, sides * 2 / 3, [&](Vec2 share) {
        const float around = share.x * 2 * kPi, down = share.y * kPi;
        const Vec3 outwards{std::cos(around) * std::sin(down), std::cos(down), std::sin(around) * std::sin(down)};
        return Vertex{centre + outwards * radius, outwards, share};
    });
}

engine::MeshRef modelled(std::function<void(Modeller&)> steps) {
    return std::make_shared<engine::Mesh>([steps = std::move(steps)] {
        Modeller modeller;
        steps(modeller);
        return modeller.take();
    });
}

}  // namespace content
