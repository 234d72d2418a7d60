#pragma once

#include <memory>

#include "engine/geometry.h"

namespace platform {

struct WindowOptions {
    glm::ivec2 size{1280, 720};
    bool fullscreen = false;
    /// Draws into memory and needs no display.
    bool offscreen = false;
};

/// The game's window with its OpenGL ES 3.0 context, which stays current while it lives.
class Window {
public:
    /// Throws `std::runtime_error` without a display or without OpenGL ES 3.0.
    explicit Window(const WindowOptions& options);
    ~Window();

    /// Hands the engine what happened since the last call: touches, keys, size, focus, closing.
    void forwardEvents();
    void present();

private:
    struct Surface;
    std::unique_ptr<Surface> surface_;
};

}  // namespace platform
