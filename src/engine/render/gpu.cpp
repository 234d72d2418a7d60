/*
 * Compiles shaders and keeps GL copies of meshes and textures in step with their sources. Cache
 * looks a source up by ownership and compares revisions: a new or changed one is uploaded, an
 * unchanged one costs only the lookup. Meshes are sent whole again, while textures get their
 * storage once and then only new pixels. All of it needs the GL context to be current.
 */
#include "engine/render/gpu.h"

#include <bit>
#include <stdexcept>
#include <string>

namespace engine::gpu {
namespace {

GLuint compileShader(GLenum kind, std::string_view defines, std::string_view body) {
    // The version directive has to come first in the source, so the defines follow it.
    const std::string source = "#version 300 es\nprecision highp float;\n" + std::string(defines) + std::string(body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return shader;
    char message[512]{};
    glGetShaderInfoLog(shader, sizeof message, nullptr, message);
    throw std::runtime_error(std::string("a shader does not compile: ") + message);
}

// The indices must agree with the attribute locations in the vertex shaders, and the types with
// Vertex.
void describeVertex() {
    describeAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    describeAttribute(1, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
    describeAttribute(2, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    describeAttribute(3, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, colour));
    // The bytes reach the shader as floats without scaling: joint 5 arrives as 5.0.
    describeAttribute(4, 2, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, joints));
    describeAttribute(5, 1, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, secondJointWeight));
    // Reads sway and swayPhase as one pair, so the two must stay neighbours in Vertex.
    describeAttribute(6, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, sway));
}

void upload(const Geometry& geometry, UploadedMesh& mesh) {
    mesh.parts.clear();
    std::vector<std::uint32_t> indices;
    for (const auto& part : geometry.parts) {
        // Parts share one index buffer and are told apart by position, counted in indices and not
        // bytes: lists of 6 and 3 give {0, 6} and {6, 3}.
        mesh.parts.push_back({indices.size(), static_cast<GLsizei>(part.size())});
        indices.insert(indices.end(), part.begin(), part.end());
    }
    // Starts inside out, so that the first vertex sets both ends. A mesh without vertices keeps a
    // half size of -1e9, which fails the plane test in mayBeInView.
    Vec3 low{1e9f}, high{-1e9f};
    for (const Vertex& vertex : geometry.vertices) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    mesh.centre = (low + high) / 2.0f;
    mesh.halfSize = (high - low) / 2.0f;
    mesh.indexCount = static_cast<GLsizei>(indices.size());

    // A mesh that already has a vertex array is being uploaded again, so its data is taken to be
    // short-lived.
    const GLenum usage = mesh.vertexArray ? GL_STREAM_DRAW : GL_STATIC_DRAW;
    if (!mesh.vertexArray) {
        glGenVertexArrays(1, &mesh.vertexArray);
        glGenBuffers(2, mesh.buffers);
    }
    // Must be bound before the index buffer and the attributes, because the vertex array records
    // both.
    glBindVertexArray(mesh.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, geometry.vertices.size() * sizeof(Vertex), geometry.vertices.data(), usage);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(std::uint32_t), indices.data(), usage);
    describeVertex();
}

void filterFinely() {
    constexpr GLenum kMaxAnisotropy = 0x84FE;
    // Asked once, at the first call, and kept for the rest of the run.
    static const bool anisotropic =
        std::string_view(reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS))).find("filter_anisotropic") !=
        std::string_view::npos;
    // Replaces the minifying filter that allocate() has set, so it has to run after it.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    if (anisotropic) glTexParameterf(GL_TEXTURE_2D, kMaxAnisotropy, 8);
}

void allocate(const Texture& texture) {
    const Bitmap& bitmap = texture.bitmap();
    const Sampling sampling = texture.sampling();
    // Counts the levels down to a single pixel: 256 by 64 has a bit width of 9, for 256, 128 and
    // so on to 1.
    const int levels = sampling.mipmapped ? std::bit_width<unsigned>(std::max(bitmap.width, bitmap.height)) : 1;
    // This storage is immutable, so later revisions of the bitmap must keep its size.
    glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, bitmap.width, bitmap.height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, sampling.mipmapped ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, sampling.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
}

void upload(const Texture& texture) {
    const Bitmap& bitmap = texture.bitmap();
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.pixels.data());
    // The smaller levels derive from level 0 and would go on showing the old picture.
    if (texture.sampling().mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace

GLuint compileProgram(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines) {
    const GLuint program = glCreateProgram();
    glAttachShader(program, compileShader(GL_VERTEX_SHADER, defines, vertexSource));
    glAttachShader(program, compileShader(GL_FRAGMENT_SHADER, defines, fragmentSource));
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) throw std::runtime_error("a shader program does not link");
    return program;
}

void describeAttribute(GLuint index, GLint count, GLenum type, GLsizei stride, std::size_t offset) {
    glEnableVertexAttribArray(index);
    // With a vertex buffer bound, GL takes the pointer as a byte offset into it.
    glVertexAttribPointer(index, count, type, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
}

const UploadedMesh& Cache::mesh(const MeshRef& source) {
    // A new entry has revision -1, while a mesh counts from 0, so the first request uploads. The
    // vertex array is bound only by an upload; callers cannot rely on finding it bound.
    UploadedMesh& uploaded = meshes_[source];
    if (uploaded.revision != source->revision()) upload(source->geometry(), uploaded);
    uploaded.revision = source->revision();
    return uploaded;
}

void Cache::bindTexture(const TextureRef& source) {
    if (!source) return bindTexture(white_);
    UploadedTexture& uploaded = textures_[source];
    if (uploaded.name == 0) glGenTextures(1, &uploaded.name);
    glBindTexture(GL_TEXTURE_2D, uploaded.name);
    // Returns only after binding, so the texture is bound whether or not its pixels are current.
    if (uploaded.revision == source->revision()) return;
    // A negative revision marks a texture without storage, which can be given only once.
    if (uploaded.revision < 0) {
        allocate(*source);
        if (fineFiltering_ && source->sampling().mipmapped) filterFinely();
    }
    upload(*source);
    uploaded.revision = source->revision();
}

void Cache::dropOrphans() {
    // Expired keys still compare by owner, so the map stays in order, and a new mesh at an old
    // address cannot be taken for the old one.
    std::erase_if(meshes_, [](const auto& entry) {
        if (!entry.first.expired()) return false;
        glDeleteVertexArrays(1, &entry.second.vertexArray);
        glDeleteBuffers(2, entry.second.buffers);
        return true;
    });
    std::erase_if(textures_, [](const auto& entry) {
        if (entry.first.expired()) glDeleteTextures(1, &entry.second.name);
        return entry.first.expired();
    });
}

}  // namespace engine::gpu
