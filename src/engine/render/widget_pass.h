#pragma once

#include "engine/render/scene_pass.h"
#include "engine/ui/draw_list.h"

namespace engine {

/// Draws the widgets over the scene.
class WidgetPass {
public:
    /// `models` draws what the model views show.
    WidgetPass(gpu::Cache& cache, ScenePass& models);

    /// Returns the number of draw calls.
    int draw(const DrawList& list);

private:
    void bind();

    gpu::Cache& cache_;
    ScenePass& models_;
    GLuint program_ = 0;
    GLuint vertexArray_ = 0;
    GLuint buffer_ = 0;
};

}  // namespace engine
