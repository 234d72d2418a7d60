#pragma once

#include <map>

#include "engine/render/camera.h"
#include "engine/render/gpu.h"
#include "engine/render/mesh_renderer.h"

namespace engine {

/// Draws the 3D scene: solid surfaces, then the shadows on the ground, then what can be seen through.
class ScenePass {
public:
    explicit ScenePass(gpu::Cache& cache) : cache_(cache) {}

    /// Returns the number of draw calls.
    int draw(const Camera& camera);

private:
    struct Program {
        GLuint name;
        GLint viewProjection, model, joints, colour, textureFrame, lit;
    };
    struct Item {
        const MeshRenderer* renderer;
        const gpu::UploadedMesh* mesh;
        std::size_t part;
        Mat4 model;
        float distance;
    };

    const Program& program(bool skinned, bool cutout);
    void drawItem(const Item& item, const Material& material, const Mat4& viewProjection);

    gpu::Cache& cache_;
    std::map<std::pair<bool, bool>, Program> programs_;
};

}  // namespace engine
