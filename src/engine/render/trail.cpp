/*
 * Records where the object is in each frame that time moves and turns those points into a ribbon
 * facing the camera. The mesh is invalidated every late frame, even while time stands still,
 * because the camera may have moved.
 */
#include "engine/render/trail.h"

#include "engine/clock.h"
#include "engine/render/camera.h"

namespace engine {
namespace {

/// An object that moves further than this in a frame was put there, and leaves no trail.
constexpr float kLongestStep = 2;

}  // namespace

void Trail::onCreate() {
    // The mesh may outlive the trail, so its painter holds a handle and returns empty geometry
    // once the trail is gone.
    mesh_ = std::make_shared<Mesh>([self = Handle<Trail>(this)] { return self ? self->buildGeometry() : Geometry{}; });
    object().addChild("Ribbon").add<MeshRenderer>(
        mesh_, makeMaterial({.blend = Blend::Transparent, .lit = false, .doubleSided = true, .feathered = true}));
}

void Trail::onDisable() {
    way_.clear();
    mesh_->invalidate();
}

void Trail::onLateFrame() {
    mesh_->invalidate();
    if (deltaTime() == 0) return;
    const Vec3 here = object().position();
    if (!way_.empty() && glm::distance(here, way_.front()) > kLongestStep) way_.clear();
    way_.push_front(here);
    if (way_.size() > frames) way_.pop_back();
}

Geometry Trail::buildGeometry() const {
    constexpr float kWithMargin = 1.4f;
    const Handle<Camera> camera = Camera::current();
    Geometry geometry{.parts = {{}}};
    // Adding to step rather than subtracting from the size keeps an empty way from wrapping round.
    // The oldest point only gives the last step its direction.
    for (std::uint32_t step = 0; camera && step + 1 < way_.size(); ++step) {
        const float age = static_cast<float>(step) / (way_.size() - 1);
        // At right angles to both the way and the line to the camera, which turns the flat side to
        // the viewer.
        const Vec3 across =
            normalised(glm::cross(way_[step] - way_[step + 1], camera->object().position() - way_[step]));
        for (const float side : {-kWithMargin, kWithMargin}) {
            // The margin gives the feathered edge room: at width 0.3 the newest vertices lie 0.21
            // from the middle, while the shader ends the ribbon at 0.15.
            const Vec3 edge = way_[step] + across * (side * width / 2 * (1 - age));
            geometry.vertices.push_back(
                {.position = object().toLocal(edge), .uv = {0, side}, .colour = mix(head, tail, age)});
        }
        if (step == 0) continue;
        // Joins the two vertices of the step before to the two of this one: step 1 gives the
        // triangles 0, 1, 2 and 2, 1, 3.
        for (const std::uint32_t corner : {0, 1, 2, 2, 1, 3}) geometry.parts[0].push_back(2 * (step - 1) + corner);
    }
    return geometry;
}

}  // namespace engine
