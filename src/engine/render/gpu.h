#pragma once

#include <GLES3/gl3.h>

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/texture.h"

/// What the render passes share. The GL objects made here go with the context.
namespace engine::gpu {

/// `defines` is put ahead of both sources. Throws if the driver rejects them.
GLuint compileProgram(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines = "");

/// Describes one attribute of the bound vertex buffer.
void describeAttribute(GLuint index, GLint count, GLenum type, GLsizei stride, std::size_t offset);

struct UploadedMesh {
    struct Part {
        std::size_t firstIndex;
        GLsizei indexCount;
    };

    GLuint vertexArray = 0;
    GLuint buffers[2]{};
    std::vector<Part> parts;
    GLsizei indexCount = 0;
    /// The box around the mesh in its rest pose.
    Vec3 centre, halfSize;
    int revision = -1;
};

/// The GPU's copies of meshes and textures, each kept for as long as its source lives.
class Cache {
public:
    /// `fineFiltering` keeps textures sharp at a slant, which only a real GPU can afford.
    explicit Cache(bool fineFiltering) : fineFiltering_(fineFiltering) {}

    const UploadedMesh& mesh(const MeshRef& source);
    /// Null binds plain white.
    void bindTexture(const TextureRef& source);
    void dropOrphans();

private:
    struct UploadedTexture {
        GLuint name = 0;
        int revision = -1;
    };

    bool fineFiltering_;
    std::map<std::weak_ptr<const Mesh>, UploadedMesh, std::owner_less<>> meshes_;
    std::map<std::weak_ptr<Texture>, UploadedTexture, std::owner_less<>> textures_;
    TextureRef white_ = std::make_shared<Texture>([] { return Bitmap{1, 1, {255, 255, 255, 255}}; });
};

}  // namespace engine::gpu
