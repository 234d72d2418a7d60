#pragma once

#include <span>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"

namespace content {

using engine::Colour;
using engine::Object;
using engine::Vec2;
using engine::Vec3;

/// Builds rigid geometry out of simple solids. What is added takes the present colour, placement and part.
class Modeller {
public:
    Modeller& colour(Colour colour);
    /// Which of the renderer's materials the following shapes take.
    Modeller& part(std::size_t index);
    /// Moves and turns the shapes that `steps` adds.
    Modeller& placed(Vec3 position, engine::Quat rotation, const std::function<void()>& steps);

    /// Corners go clockwise from the top left as seen from the front; `window` is the piece of the texture shown.
    Modeller& quad(const std::array<Vec3, 4>& corners, engine::Rect window = {{0, 0}, {1, 1}});
    /// An upright quad over the line between two points, which are left and right as seen from the front.
    Modeller& wall(Vec3 left, Vec3 right, float height, engine::Rect window = {{0, 0}, {1, 1}});
    /// A level quad that faces up, over a rectangle of x and z.
    Modeller& floor(Vec2 low, Vec2 high, float height, engine::Rect window = {{0, 0}, {1, 1}});
    Modeller& box(Vec3 centre, Vec3 size);
    /// A round bar along the points.
    Modeller& tube(const std::vector<Vec3>& way, float radius, int sides = 8);
    /// Turns an outline of (radius, height) points, listed from the bottom up, about the y axis.
    Modeller& lathe(const std::vector<Vec2>& outline, int sides = 20);
    Modeller& sphere(Vec3 centre, float radius, int sides = 16);
    /// A sheet of cells; `at` gives each corner by its share of the way right and down, as seen from the front.
    Modeller& sheet(int columns, int rows, const std::function<engine::Vertex(Vec2 share)>& at);

    /// The vertices added last, for finishing touches.
    std::span<engine::Vertex> last(std::size_t count) { return std::span(geometry_.vertices).last(count); }
    engine::Geometry take() { return std::move(geometry_); }

private:
    engine::Geometry geometry_{.parts = {{}}};
    Colour colour_;
    std::size_t part_ = 0;
    Vec3 position_;
    engine::Quat rotation_;
};

/// A mesh that `steps` models when it is first drawn, so they must capture by value.
engine::MeshRef modelled(std::function<void(Modeller&)> steps);

}  // namespace content
