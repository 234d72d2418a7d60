/*
 * Uploads a frame's widget vertices into one buffer and draws them batch by batch in list order,
 * so later widgets cover earlier ones. A batch that shows models is passed to the scene pass,
 * after which the widget state has to be bound again.
 */
#include "engine/render/widget_pass.h"

#include "engine/render/camera.h"
#include "engine/ui/font.h"

namespace engine {
namespace {

// Turns pixels counted from the top left into clip space, so (0, 0) becomes (-1, 1). The extent is
// the half size less the corner radius, and the fragment shader takes the radius off again to
// round the corners: a half size of 50 by 20 with radius 8 gives 42 by 12. Flat values come from a
// single vertex of a triangle, so its vertices should agree on them.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 colour;
layout(location = 3) in vec2 fromCentre;
layout(location = 4) in vec2 halfSize;
layout(location = 5) in vec3 edge;
layout(location = 6) in float fromAtlas;
uniform vec2 screen;
out vec4 place;
out vec4 shade;
flat out vec2 extent;
flat out vec3 rim;
flat out float readsAtlas;

void main() {
    place = vec4(uv, fromCentre);
    shade = vec4(colour.rgb * colour.a, colour.a);
    extent = halfSize - edge.x;
    rim = vec3(edge.x, 1.0 / edge.y, edge.z);
    readsAtlas = fromAtlas;
    gl_Position = vec4(position / screen * vec2(2.0, -2.0) + vec2(-1.0, 1.0), 0.0, 1.0);
})";

// Every quad is cut to a rounded box by its distance from that box's outline.
constexpr std::string_view kFragmentShader = R"(
in vec4 place;
in vec4 shade;
flat in vec2 extent;
flat in vec3 rim;
flat in float readsAtlas;
out vec4 result;
uniform sampler2D picture;
uniform sampler2D atlas;

void main() {
    vec2 beyond = abs(place.zw) - extent;
    float outside = length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - rim.x;
    float cover = clamp(0.5 - outside * rim.y, 0.0, 1.0) - clamp(0.5 - (outside + rim.z) * rim.y, 0.0, 1.0);
    vec4 texel = readsAtlas > 0.5 ? textureLod(atlas, place.xy, 0.0) : texture(picture, place.xy);
    result = texel * shade * cover;
})";

}  // namespace

WidgetPass::WidgetPass(gpu::Cache& cache, ScenePass& models)
    : cache_(cache), models_(models), program_(gpu::compileProgram(kVertexShader, kFragmentShader)) {
    using Vertex = DrawList::Vertex;
    glGenVertexArrays(1, &vertexArray_);
    glBindVertexArray(vertexArray_);
    glGenBuffers(1, &buffer_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    // The slot numbers must match the layout locations in the vertex shader. The vertex array
    // remembers the buffer bound at this moment.
    gpu::describeAttribute(0, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    gpu::describeAttribute(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    gpu::describeAttribute(2, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, colour));
    gpu::describeAttribute(3, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, fromCentre));
    gpu::describeAttribute(4, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, halfSize));
    gpu::describeAttribute(5, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, radiusSoftnessThickness));
    gpu::describeAttribute(6, 1, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, fromAtlas));
}

// Undoes what the scene pass leaves behind: depth testing, perhaps culling, and perhaps additive
// blending.
void WidgetPass::bind() {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(program_);
    glUniform2f(glGetUniformLocation(program_, "screen"), screenSize().x, screenSize().y);
    // The picture sampler is never set and so stays on unit 0, its default.
    glUniform1i(glGetUniformLocation(program_, "atlas"), 1);
    glActiveTexture(GL_TEXTURE1);
    cache_.bindTexture(font::atlas());
    // Unit 0 must be active again, or the textures of the batches would replace the atlas.
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vertexArray_);
}

int WidgetPass::draw(const DrawList& list) {
    bind();
    // The vertex array does not restore this binding, and uploading a mesh may have changed it
    // since the last frame.
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBufferData(GL_ARRAY_BUFFER, list.vertices().size() * sizeof(DrawList::Vertex), list.vertices().data(),
                 GL_STREAM_DRAW);
    GLint first = 0;
    int calls = 0;
    for (const DrawList::Batch& batch : list.batches()) {
        if (batch.models) {
            calls += models_.draw(*batch.models);
            bind();
            continue;
        }
        ++calls;
        cache_.bindTexture(batch.texture);
        glDrawArrays(GL_TRIANGLES, first, batch.vertexCount);
        // Batches lie one after another in the buffer: counts of 6 and 12 start at 0 and 6, and
        // the next at 18. A models batch skips this.
        first += batch.vertexCount;
    }
    return calls;
}

}  // namespace engine
