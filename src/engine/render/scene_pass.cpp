/*
 * Draws the running mesh renderers as seen from one viewpoint, either the scene's camera or a
 * model view inside a widget. Both ways in build a Viewpoint and hand it to drawFrom, which sorts
 * what enqueue collects into four queues and draws them in a fixed order. That order matters, as
 * later queues are tested against the depth that the solid surfaces leave. The stencil buffer must
 * be zero on entry, and depth writes are on again at the end so that the next clear of the depth
 * takes effect.
 */
#include "engine/render/scene_pass.h"

#include <algorithm>

#include "engine/clock.h"
#include "engine/render/frustum.h"
#include "engine/ui/model_view.h"

namespace engine {
namespace {

// Points towards the sun, like the one below. Its height must stay above zero, since ontoGround
// divides by it.
const Vec3 kSceneSun = glm::normalize(Vec3{0.42f, 0.8f, -0.45f});
/// Over the shoulder of a model view's eye, and high, so that shadows stay within the widget.
const Vec3 kStudioSun = glm::normalize(Vec3{0.2f, 0.8f, 0.5f});
const Material kShadow{.colour = rgb(0x04200f, 0.38f), .blend = Blend::Transparent, .lit = false};
/// How far a pose may reach out of the box around the rest pose, in metres.
constexpr float kPoseReach = 1.2f;

/// Presses a point flat onto the ground along the sun's rays.
Mat4 ontoGround(Vec3 sun) {
    // Raises the shadow a little, so that it does not fight with ground at height 0 for the same
    // depth.
    constexpr float kLift = 0.02f;
    // The braces list columns, so x becomes x - y * sun.x / sun.y, and z likewise. Under kSceneSun
    // a point 2 m above the origin lands at x = -1.05, z = 1.125.
    return {{1, 0, 0, 0}, {-sun.x / sun.y, 0, -sun.z / sun.y, 0}, {0, 0, 1, 0}, {0, kLift, 0, 1}};
}

struct Placement {
    /// The model view that the object stands in, if any; `matrix` is relative to it.
    const ModelView* view = nullptr;
    Mat4 matrix{1};
};

Placement placementOf(const Object& object) {
    Placement placement;
    for (const Object* link = &object; link; link = link->parent()) {
        // Tested before the link's own transform is applied, so the model view's object does not
        // move what stands in it. If no link has one, the loop reaches the root and the matrix
        // leads to the world.
        if ((placement.view = link->get<ModelView>().get())) break;
        placement.matrix = composeMatrix(link->localPosition, link->localRotation, link->localScale) * placement.matrix;
    }
    return placement;
}

void setJoints(GLint uniform, std::span<const Mat4> joints) {
    std::array<glm::mat3x4, kMaxJoints> rows;
    const int count = std::min<int>(joints.size(), kMaxJoints);
    // The shader wants the rows of each matrix, and transposing turns them into the columns that
    // glm stores. The cut to three drops the last row. Joints beyond kMaxJoints are left out.
    for (int joint = 0; joint < count; ++joint) rows[joint] = glm::mat3x4(glm::transpose(joints[joint]));
    glUniformMatrix3x4fv(uniform, count, GL_FALSE, &rows[0][0].x);
}

}  // namespace

int ScenePass::draw(const Camera& camera) {
    return drawFrom({camera.viewProjection(), camera.object().position(), kSceneSun});
}

int ScenePass::draw(const ModelView& view) {
    const Handle<Widget> widget = view.object().get<Widget>();
    const Rect area = widget->screenRect();
    // Also keeps the division for the aspect ratio below away from a height of zero.
    if (area.size.x < 1 || area.size.y < 1) return 0;

    // GL counts from the bottom of the screen: on one 600 high, a widget from 100 to 250 gets a
    // corner at 350.
    const glm::ivec2 screen = screenSize(), size = area.size, corner(area.origin.x, screen.y - area.end().y);
    glViewport(corner.x, corner.y, size.x, size.y);
    glScissor(corner.x, corner.y, size.x, size.y);
    // glClear ignores the viewport, so without the scissor it would wipe the depth and stencil of
    // the whole screen.
    glEnable(GL_SCISSOR_TEST);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    // Turns the light with the eye, so a model is lit from the same side however the view is
    // orbited.
    const Vec3 sun = lookRotation(level(view.eye - view.target)) * kStudioSun;
    const Colour tint = (view.colour * widget->shownTint).withAlpha(1);
    const int calls = drawFrom({view.viewProjection(area.size.x / area.size.y), view.eye, sun, tint, &view});
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, screen.x, screen.y);
    return calls;
}

void ScenePass::enqueue(const MeshRenderer& renderer, const Viewpoint& viewpoint, Queues& queues) {
    if (!renderer.mesh || (renderer.isSeenFrom && !renderer.isSeenFrom(viewpoint.eye))) return;
    const auto [view, model] = placementOf(renderer.object());
    // Keeps the contents of a model view out of the scene and out of other views, and the scene
    // out of them.
    if (view != viewpoint.view) return;

    // The queues hold pointers to uploaded meshes, so these must stay where they are until
    // drawFrom has finished.
    const gpu::UploadedMesh& mesh = cache_.mesh(renderer.mesh);
    Skin* skin = renderer.skin.get();
    const Vec3 halfSize = mesh.halfSize + (skin ? kPoseReach : 0);
    const bool inView = mayBeInView(viewpoint.viewProjection * model, mesh.centre, halfSize);
    const float distance = glm::distance(Vec3(model * Vec4(mesh.centre, 1)), viewpoint.eye);
    bool throwsShadow = false;
    // Stops at the shorter list, so a part without a material is not drawn.
    for (std::size_t part = 0; part < std::min(mesh.parts.size(), renderer.materials.size()); ++part) {
        const Material* material = renderer.materials[part].get();
        const bool solid = material->blend <= Blend::Cutout;
        if (mesh.parts[part].indexCount == 0 || (!solid && material->colour.a <= 0)) continue;
        // Noted even when the mesh is out of view, since its shadow may still fall into view.
        throwsShadow |= renderer.castsShadow && material->colour.a >= 0.5f;
        auto& queue = solid ? queues.solid : material->order < 0 ? queues.onGround : queues.seeThrough;
        if (inView) queue.push_back({&mesh, mesh.parts[part], material, skin, model, distance});
    }

    // Flattening comes after the model matrix, because the ground and the sun are given in the
    // space of the viewpoint.
    const Mat4 flattened = ontoGround(viewpoint.sun) * model;
    if (throwsShadow && mayBeInView(viewpoint.viewProjection * flattened, mesh.centre, halfSize)) {
        const gpu::UploadedMesh& outline = renderer.shadowMesh ? cache_.mesh(renderer.shadowMesh) : mesh;
        queues.shadows.push_back({&outline, {0, outline.indexCount}, &kShadow, skin, flattened, distance});
    }
}

int ScenePass::drawFrom(const Viewpoint& viewpoint) {
    Queues queues;
    for (const MeshRenderer* renderer : MeshRenderer::running()) enqueue(*renderer, viewpoint, queues);
    // The material's order outranks distance. Among equals, drawing near surfaces first lets the
    // depth test reject what they hide.
    const auto nearFirst = [](const Item& item) { return std::pair(item.material->order, item.distance); };
    // Blending needs the far ones first: at equal order, distances 5 and 9 give the keys -5 and
    // -9, so the one at 9 is drawn first.
    const auto farFirst = [](const Item& item) { return std::pair(item.material->order, -item.distance); };
    std::ranges::stable_sort(queues.solid, {}, nearFirst);
    std::ranges::stable_sort(queues.onGround, {}, farFirst);
    std::ranges::stable_sort(queues.seeThrough, {}, farFirst);

    calls_ = 0;
    // The state is set afresh here, since the widget pass switches depth testing off and blending
    // on between calls.
    glFrontFace(GL_CW);
    glEnable(GL_DEPTH_TEST);
    // Equality must pass, or drawSeeThrough's second draw would fail against the depth that its
    // first has just laid down.
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    for (const Item& item : queues.solid) drawItem(item, viewpoint);

    glEnable(GL_BLEND);
    // What is blended is still hidden by solid surfaces but leaves no depth of its own, so it
    // cannot cut out what is drawn after it.
    glDepthMask(GL_FALSE);
    for (const Item& item : queues.onGround) drawItem(item, viewpoint);

    // The stencil darkens each pixel once, however many limbs shade it.
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, 0, 0xff);
    // Only a fragment that passes both tests raises the count from 0 to 1, after which GL_EQUAL
    // turns away further shadows on that pixel.
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    for (const Item& item : queues.shadows) drawItem(item, viewpoint);
    glDisable(GL_STENCIL_TEST);

    for (const Item& item : queues.seeThrough) drawSeeThrough(item, viewpoint);
    glDepthMask(GL_TRUE);
    return calls_;
}

void ScenePass::drawSeeThrough(const Item& item, const Viewpoint& viewpoint) {
    if (item.skin) {
        // A fading figure lays down its depth first, or its inner surfaces would show through.
        Item whole = item;
        // Takes in the whole mesh, so that its parts hide one another too. This costs one more
        // draw call for each see-through part of a skinned mesh.
        whole.part = {0, item.mesh->indexCount};
        glDepthMask(GL_TRUE);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        drawItem(whole, viewpoint);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glDepthMask(GL_FALSE);
    }
    drawItem(item, viewpoint);
}

void ScenePass::drawItem(const Item& item, const Viewpoint& viewpoint) {
    const Material& material = *item.material;
    const SurfaceShader::Features features{.skinned = item.skin != nullptr,
                                           .lit = material.lit,
                                           .swaying = material.sway != Vec3{},
                                           .textured = material.texture != nullptr,
                                           .cutout = material.blend == Blend::Cutout,
                                           .feathered = material.feathered};
    // Compiles a program the first time a mix of features is met and keeps it for later draws.
    const SurfaceShader& shader = shaders_.try_emplace(features, features).first->second;
    const Mat4 toClip = viewpoint.viewProjection * item.model;
    const Colour colour = material.colour * viewpoint.tint;
    // The whole turns are dropped before the cast to float, which keeps the motion smooth after a
    // long run. A rate of 0.5 at 7.5 seconds gives 3.75 turns, hence 0.75 of a turn.
    const auto swayAngle = static_cast<float>(std::fmod(unscaledTime() * material.swayRate, 1.0)) * 2 * kPi;

    glUseProgram(shader.program);
    glUniformMatrix4fv(shader.toClip, 1, GL_FALSE, &toClip[0].x);
    glUniformMatrix4fv(shader.model, 1, GL_FALSE, &item.model[0].x);
    if (item.skin) setJoints(shader.joints, item.skin->skinningMatrices());
    glUniform4fv(shader.colour, 1, &colour.r);
    glUniform4f(shader.textureFrame, material.textureOffset.x, material.textureOffset.y, material.textureScale.x,
                material.textureScale.y);
    glUniform3fv(shader.sun, 1, &viewpoint.sun.x);
    glUniform4f(shader.eyeAndGloss, viewpoint.eye.x, viewpoint.eye.y, viewpoint.eye.z, material.gloss);
    glUniform4f(shader.swayAndAngle, material.sway.x, material.sway.y, material.sway.z, swayAngle);

    // Set for every item, so that nothing carries over from the one before.
    material.doubleSided ? glDisable(GL_CULL_FACE) : glEnable(GL_CULL_FACE);
    // Colours are already multiplied by alpha, so the source factor is one. Additive materials
    // also keep the full background.
    glBlendFunc(GL_ONE, material.blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    if (material.texture) cache_.bindTexture(material.texture);
    glBindVertexArray(item.mesh->vertexArray);
    // The offset is in bytes: a part whose first index is 300 starts at byte 1200.
    glDrawElements(GL_TRIANGLES, item.part.indexCount, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(item.part.firstIndex * sizeof(std::uint32_t)));
    ++calls_;
}

}  // namespace engine
