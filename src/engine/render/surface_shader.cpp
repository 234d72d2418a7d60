/*
 * Holds the GLSL source for meshes and builds one program for a given mix of features. The
 * features become defines that switch blocks of the source on or off. Lighting is worked out at
 * the vertices, and the fragment stage only textures, cuts or feathers the interpolated colour.
 */
#include "engine/render/surface_shader.h"

#include <string>

namespace engine {
namespace {

// Skinning comes first, then sway, then light, so the view direction is taken from the moved
// point. Writing p * skin with the vector on the left takes its dot product with each stored row.
// The ambient light runs from kGroundLight for a normal pointing down to kSkyLight for one
// pointing up. Multiplying by alpha comes last, so the gloss fades with the surface.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 vertexColour;
layout(location = 4) in vec2 jointPair;
layout(location = 5) in float secondJointWeight;
layout(location = 6) in vec2 swayAndPhase;
uniform mat4 toClip, model;
uniform vec4 colour, textureFrame, eyeAndGloss, swayAndAngle;
uniform vec3 sun;
// The first three rows of each joint's matrix.
uniform mat3x4 joints[32];
out vec2 texel;
out vec4 shade;

const vec3 kSkyLight = vec3(0.70, 0.73, 0.80);
const vec3 kGroundLight = vec3(0.47, 0.52, 0.48);
const vec3 kSunLight = vec3(0.42, 0.38, 0.29);

void main() {
    vec4 p = vec4(position, 1.0);
    vec4 n = vec4(normal, 0.0);
#ifdef SKINNED
    mat3x4 skin = joints[int(jointPair.x)] * (1.0 - secondJointWeight) + joints[int(jointPair.y)] * secondJointWeight;
    p.xyz = p * skin;
    n.xyz = n * skin;
#endif
    shade = colour * vertexColour;
#ifdef SWAYING
    float angle = swayAndAngle.w + swayAndPhase.y;
    p.xyz += swayAndAngle.xyz * swayAndPhase.x * sin(angle);
    shade.rgb *= 1.0 + 0.1 * swayAndPhase.x * cos(angle);
#endif
#ifdef LIT
    vec3 facing = normalize((model * n).xyz);
    vec3 toEye = normalize(eyeAndGloss.xyz - (model * p).xyz);
    float towardsEye = abs(dot(facing, toEye));
    float rim = (1.0 - towardsEye) * (1.0 - towardsEye);
    vec3 light = mix(kGroundLight, kSkyLight, 0.5 + 0.5 * facing.y) + kSunLight * max(dot(facing, sun), 0.0);
    float highlight = pow(max(dot(facing, normalize(sun + toEye)), 0.0), 24.0);
    shade.rgb = shade.rgb * (light + 0.16 * towardsEye) + eyeAndGloss.w * (highlight + 0.25 * rim * rim);
#endif
    shade.rgb *= shade.a;
    texel = uv * textureFrame.zw + textureFrame.xy;
    gl_Position = toClip * p;
})";

// A cutout drops texels below half alpha and divides the rest by their alpha, so red 0.3 at alpha
// 0.6 becomes 0.5 at alpha 1. Feathering keeps the share of a pixel that lies within -1 to 1 in
// texel.y: with a pixel 0.2 high centred on 1, that is 0.1 / 0.2, or half. The mesh must reach
// past 1 for the outer half of that edge to appear.
constexpr std::string_view kFragmentShader = R"(
uniform sampler2D picture;
in vec2 texel;
in vec4 shade;
out vec4 result;

void main() {
    result = shade;
#ifdef TEXTURED
    result *= texture(picture, texel);
#endif
#ifdef CUTOUT
    if (result.a < 0.5) discard;
    result /= result.a;
#endif
#ifdef FEATHERED
    float pixel = fwidth(texel.y);
    result *= max(min(texel.y + 0.5 * pixel, 1.0) - max(texel.y - 0.5 * pixel, -1.0), 0.0) / pixel;
#endif
})";

// These names must match the #ifdef lines above, and each define needs a line of its own.
std::string definesOf(SurfaceShader::Features features) {
    std::string defines;
    if (features.skinned) defines += "#define SKINNED\n";
    if (features.lit) defines += "#define LIT\n";
    if (features.swaying) defines += "#define SWAYING\n";
    if (features.textured) defines += "#define TEXTURED\n";
    if (features.cutout) defines += "#define CUTOUT\n";
    if (features.feathered) defines += "#define FEATHERED\n";
    return defines;
}

}  // namespace

// The program is declared before the locations, so it exists when they are looked up. A uniform
// that a variant does not use gets -1, which glUniform calls ignore.
SurfaceShader::SurfaceShader(Features features)
    : program(gpu::compileProgram(kVertexShader, kFragmentShader, definesOf(features))),
      toClip(glGetUniformLocation(program, "toClip")),
      model(glGetUniformLocation(program, "model")),
      joints(glGetUniformLocation(program, "joints")),
      colour(glGetUniformLocation(program, "colour")),
      textureFrame(glGetUniformLocation(program, "textureFrame")),
      sun(glGetUniformLocation(program, "sun")),
      eyeAndGloss(glGetUniformLocation(program, "eyeAndGloss")),
      swayAndAngle(glGetUniformLocation(program, "swayAndAngle")) {}

}  // namespace engine
