#pragma once

#include <memory>

#include "engine/render/texture.h"

namespace engine {

/// Draws the scene and the widgets with OpenGL ES 3.0. The host keeps a context current for as long as it lives.
class Renderer {
public:
    Renderer();
    ~Renderer();

    /// Returns the number of draw calls.
    int drawFrame();
    /// Waits until the frame is really drawn.
    void finish();
    /// The frame drawn last.
    Bitmap capture();

    /// Whether the current context draws on the processor, where multisampling costs too much.
    static bool isContextInSoftware();

private:
    struct Passes;
    std::unique_ptr<Passes> passes_;
};

}  // namespace engine
