#pragma once

#include "engine/colour.h"
#include "engine/geometry.h"
#include "engine/scene/component.h"

namespace engine {

/// The size of the picture in pixels; the host keeps it up to date.
Vec2 screenSize();
void setScreenSize(Vec2 pixels);

/// Looks along its object's forward axis. Of the running cameras, the one with the highest priority draws the scene.
class Camera : public Listed<Camera> {
public:
    static Handle<Camera> current();

    /// Vertical, in degrees, on a 16:9 screen. A narrower screen sees as much from side to side and more above and
    /// below.
    float fieldOfView = 45;
    float nearPlane = 0.3f;
    float farPlane = 600;
    int priority = 0;
    Colour background = rgb(0x0b1b3a);

    Mat4 viewProjection() const;
    /// x and y in pixels from the top left; z is the distance ahead of the camera, negative behind it.
    Vec3 toScreen(Vec3 worldPoint) const;
};

}  // namespace engine
