#include "engine/render/scene_pass.h"

#include <algorithm>
#include <string>

#include "engine/scene/object.h"

namespace engine {
namespace {

constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 vertexColour;
uniform mat4 viewProjection, model;
uniform vec4 colour, textureFrame;
uniform float lit;
#ifdef SKINNED
layout(location = 4) in vec2 jointPair;
layout(location = 5) in float secondJointWeight;
uniform mat4 joints[32];
#endif
out vec2 texel;
out vec4 shade;

void main() {
    vec4 p = vec4(position, 1.0);
    vec4 n = vec4(normal, 0.0);
#ifdef SKINNED
    mat4 skin = joints[int(jointPair.x)] * (1.0 - secondJointWeight) + joints[int(jointPair.y)] * secondJointWeight;
    p = skin * p;
    n = skin * n;
#endif
    vec3 facing = normalize((model * n).xyz);
    float light = 0.62 + 0.1 * facing.y + 0.4 * max(dot(facing, normalize(vec3(0.5, 0.8, -0.35))), 0.0);
    shade = colour * vertexColour;
    shade.rgb *= mix(1.0, light, lit) * shade.a;
    texel = uv * textureFrame.zw + textureFrame.xy;
    gl_Position = viewProjection * (model * p);
})";

constexpr std::string_view kFragmentShader = R"(
uniform sampler2D picture;
in vec2 texel;
in vec4 shade;
out vec4 result;

void main() {
    result = texture(picture, texel) * shade;
#ifdef CUTOUT
    if (result.a < 0.5) discard;
    result /= result.a;
#endif
})";

/// Presses a point flat onto the ground along the sun's rays.
const Mat4 kOntoGround{{1, 0, 0, 0}, {-0.625f, 0, 0.44f, 0}, {0, 0, 1, 0}, {0, 0.02f, 0, 1}};
const Material kShadow{.colour = kBlack.withAlpha(0.3f), .blend = Blend::Transparent, .lit = false};

}  // namespace

const ScenePass::Program& ScenePass::program(bool skinned, bool cutout) {
    const auto [entry, isNew] = programs_.try_emplace({skinned, cutout});
    if (!isNew) return entry->second;
    const GLuint name =
        gpu::compileProgram(kVertexShader, kFragmentShader,
                            std::string(skinned ? "#define SKINNED\n" : "") + (cutout ? "#define CUTOUT\n" : ""));
    const auto uniform = [name](const char* variable) { return glGetUniformLocation(name, variable); };
    return entry->second = {name,
                            uniform("viewProjection"),
                            uniform("model"),
                            uniform("joints"),
                            uniform("colour"),
                            uniform("textureFrame"),
                            uniform("lit")};
}

void ScenePass::drawItem(const Item& item, const Material& material, const Mat4& viewProjection) {
    Skin* skin = item.renderer->skin.get();
    const Program& shader = program(skin != nullptr, material.blend == Blend::Cutout);
    glUseProgram(shader.name);
    glUniformMatrix4fv(shader.viewProjection, 1, GL_FALSE, &viewProjection[0].x);
    glUniformMatrix4fv(shader.model, 1, GL_FALSE, &item.model[0].x);
    if (skin) {
        const auto joints = skin->skinningMatrices();
        glUniformMatrix4fv(shader.joints, static_cast<GLsizei>(joints.size()), GL_FALSE, &joints[0][0].x);
    }
    glUniform4fv(shader.colour, 1, &material.colour.r);
    glUniform4f(shader.textureFrame, material.textureOffset.x, material.textureOffset.y, material.textureScale.x,
                material.textureScale.y);
    glUniform1f(shader.lit, material.lit);
    material.doubleSided ? glDisable(GL_CULL_FACE) : glEnable(GL_CULL_FACE);
    glBlendFunc(GL_ONE, material.blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    cache_.bindTexture(material.texture);
    glBindVertexArray(item.mesh->vertexArray);
    const auto& part = item.mesh->parts[item.part];
    glDrawElements(GL_TRIANGLES, part.indexCount, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(part.firstIndex * sizeof(std::uint32_t)));
}

int ScenePass::draw(const Camera& camera) {
    const Mat4 viewProjection = camera.viewProjection();
    std::vector<Item> solid, shadows, seeThrough;
    for (const MeshRenderer* renderer : MeshRenderer::running()) {
        if (!renderer->mesh) continue;
        const gpu::UploadedMesh& mesh = cache_.mesh(renderer->mesh);
        const Mat4 model = renderer->object().worldMatrix();
        const float distance = glm::distance(Vec3(model * Vec4(mesh.centre, 1)), camera.object().position());
        for (std::size_t part = 0; part < std::min(mesh.parts.size(), renderer->materials.size()); ++part) {
            const Item item{renderer, &mesh, part, model, distance};
            (renderer->materials[part]->blend <= Blend::Cutout ? solid : seeThrough).push_back(item);
            if (renderer->castsShadow) shadows.push_back(item);
        }
    }
    std::ranges::stable_sort(solid, std::less{}, &Item::distance);
    std::ranges::stable_sort(seeThrough, std::greater{}, &Item::distance);

    glFrontFace(GL_CW);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    for (const Item& item : solid) drawItem(item, *item.renderer->materials[item.part], viewProjection);

    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, 0, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    for (const Item& item : shadows) drawItem(item, kShadow, viewProjection * kOntoGround);
    glDisable(GL_STENCIL_TEST);

    for (const Item& item : seeThrough) drawItem(item, *item.renderer->materials[item.part], viewProjection);
    glDepthMask(GL_TRUE);
    return static_cast<int>(solid.size() + shadows.size() + seeThrough.size());
}

}  // namespace engine
