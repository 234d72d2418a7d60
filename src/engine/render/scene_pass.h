#pragma once

#include <map>

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/surface_shader.h"

namespace engine {

class ModelView;

/// Draws meshes: solid surfaces, what lies on the ground, the shadows, then what can be seen through.
class ScenePass {
public:
    explicit ScenePass(gpu::Cache& cache) : cache_(cache) {}

    /// Both return the number of draw calls.
    int draw(const Camera& camera);
    int draw(const ModelView& view);

private:
    struct Viewpoint {
        Mat4 viewProjection;
        Vec3 eye;
        /// The direction towards the sun.
        Vec3 sun;
        Colour tint;
        /// Null for the scene itself.
        const ModelView* view = nullptr;
    };
    struct Item {
        const gpu::UploadedMesh* mesh;
        gpu::UploadedMesh::Part part;
        const Material* material;
        Skin* skin;
        Mat4 model;
        float distance;
    };
    struct Queues {
        std::vector<Item> solid, onGround, shadows, seeThrough;
    };

    void enqueue(const MeshRenderer& renderer, const Viewpoint& viewpoint, Queues& queues);
    int drawFrom(const Viewpoint& viewpoint);
    void drawSeeThrough(const Item& item, const Viewpoint& viewpoint);
    void drawItem(const Item& item, const Viewpoint& viewpoint);

    gpu::Cache& cache_;
    std::map<SurfaceShader::Features, SurfaceShader> shaders_;
    int calls_ = 0;
};

}  // namespace engine
