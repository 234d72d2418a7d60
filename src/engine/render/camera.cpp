/*
 * Chooses the camera that draws and maps world points to clip space and to pixels, using one
 * picture size shared by all cameras.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/launch.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

constexpr float kReferenceAspect = 16.0f / 9;
Vec2 screenPixels{1280, 720};
const LaunchStep forgetScreen{StartingValues(screenPixels)};

}  // namespace

Vec2 screenSize() {
    return screenPixels;
}

void setScreenSize(Vec2 pixels) {
    // At least one pixel each way, so that the aspect cannot divide by zero.
    screenPixels = glm::max(pixels, Vec2{1});
}

Handle<Camera> Camera::current() {
    Camera* best = nullptr;
    for (Camera* camera : running()) {
        // Among equals, the later in the list wins.
        if (!best || camera->priority >= best->priority) best = camera;
    }
    return best;
}

Mat4 Camera::viewProjection() const {
    const float aspect = screenPixels.x / screenPixels.y;
    // At 4:3 the factor is 4/3, so the height grows by a third and the width stays that of 16:9.
    const float halfHeight = std::tan(glm::radians(fieldOfView) / 2) * std::max(1.0f, kReferenceAspect / aspect);
    return glm::perspectiveLH_NO(2 * std::atan(halfHeight), aspect, nearPlane, farPlane) *
           glm::inverse(composeMatrix(object().position(), object().rotation()));
}

Vec3 Camera::toScreen(Vec3 worldPoint) const {
    const Vec4 clip = viewProjection() * Vec4(worldPoint, 1);
    // The absolute value keeps points behind the camera on their own side.
    const float depth = std::max(std::abs(clip.w), 1e-4f);
    return {(0.5f + 0.5f * clip.x / depth) * screenPixels.x, (0.5f - 0.5f * clip.y / depth) * screenPixels.y, clip.w};
}

}  // namespace engine
