#pragma once

#include "engine/render/gpu.h"
#include "engine/ui/draw_list.h"

namespace engine {

/// Draws the widgets over the scene.
class WidgetPass {
public:
    explicit WidgetPass(gpu::Cache& cache);

    /// Returns the number of draw calls.
    int draw(const DrawList& list);

private:
    gpu::Cache& cache_;
    GLuint program_ = 0;
    GLuint vertexArray_ = 0;
    GLuint buffer_ = 0;
};

}  // namespace engine
