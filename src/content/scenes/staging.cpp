/*
 * Supplies the camera, figures, flags and fountains that several show scenes place. Each builder
 * hangs a new child under the parent it is given, so positions and headings are relative to that
 * parent. Fixed meshes are modelled on the first call and shared by later ones. For a flag, the
 * caller takes a material from flagCloth, sets its texture and hands it to addFlagPole; one such
 * material can serve several poles.
 */
#include "content/scenes/staging.h"

#include "content/art/stadium/field.h"
#include "content/art/stadium/glow.h"
#include "engine/render/particles.h"
#include "state/tags.h"

namespace content {

using engine::MeshRenderer;
using engine::rgb;

namespace {

// Both the backing and the picture of a flag start from this, so they sway alike. With different
// sway, one layer would cut through the other.
engine::Material plainCloth() {
    return {.lit = false, .doubleSided = true, .sway = {0, 0.09f, 0.2f}, .swayRate = 0.7f};
}

}  // namespace

engine::Camera& addMainCamera(Object& parent, float fieldOfView) {
    Object& object = parent.addChild("Main Camera");
    object.tag = tags::kMainCamera;
    auto& camera = object.add<engine::Camera>();
    camera.fieldOfView = fieldOfView;
    return camera;
}

Object& addPerformer(Object& parent, Vec3 position, float heading, const Figure& figure, std::string_view clip) {
    Object& performer = parent.addChild("Figure", position);
    performer.localRotation = engine::turnAbout(engine::kUp, heading);
    engine::ClipPlayer& player = dressFigure(performer, figure);
    player.play(clip);
    // The place decides where in the clip the figure starts: at x 2, z 17 the sum is 0.74 + 10.37
    // = 11.11, so it starts 11 percent in. The fraction stays between 0 and 1 for negative places
    // too. Two figures on the same spot would move in step.
    player.setNormalisedTime(glm::fract(position.x * 0.37f + position.z * 0.61f));
    return performer;
}

engine::MaterialRef flagCloth() {
    // Pictures of flags have a clear margin, and crests a clear ground, so they lie over plain cloth.
    engine::Material picture = plainCloth();
    picture.blend = engine::Blend::Transparent;
    // Trims the clear margin: 0.94 of the width from 0.03 on, and 0.925 of the height from 0.025
    // on.
    picture.textureOffset = {0.03f, 0.025f};
    picture.textureScale = {0.94f, 0.925f};
    return engine::makeMaterial(picture);
}

void addFlagPole(Object& parent, Vec3 position, float heading, const engine::MaterialRef& cloth) {
    static const engine::MeshRef mesh = modelled([](Modeller& model) {
        constexpr float kHeight = 4.3f;
        // Parts 0 and 1 are the same cloth twice, for the plain backing and the picture over it.
        // The part numbers follow the order of the materials given to the renderer below, with the
        // pole as part 2.
        for (const int part : {0, 1}) modelCloth(model.part(part), {0, kHeight - 0.1f, 0}, {2.4f, 1.75f}, 14);
        model.part(2).colour(rgb(0xe4ebf7)).tube({{}, {0, kHeight, 0}}, 0.04f);
        model.colour(rgb(0xffc21f))
            .sphere({0, kHeight, 0}, 0.09f, 9)
            .lathe({{0.3f, 0}, {0.26f, 0.08f}, {0.04f, 0.16f}}, 12);
    });
    Object& pole = parent.addChild("Flag", position);
    pole.localRotation = engine::turnAbout(engine::kUp, heading);
    pole.add<MeshRenderer>(
            mesh, std::vector{engine::makeMaterial(plainCloth()), cloth, engine::makeMaterial({.gloss = 0.4f})})
        .castsShadow = true;
}

void addSparkFountain(Object& parent, Vec3 position) {
    static const engine::MeshRef pot = modelled([](Modeller& model) {
        model.colour(rgb(0x232838)).lathe({{0.2f, 0}, {0.15f, 0.3f}, {0.13f, 0.32f}, {0, 0.32f}}, 10);
    });
    Object& fountain = parent.addChild("Fountain", position);
    fountain.add<MeshRenderer>(pot, engine::makeMaterial({}));
    // The sparks leave just below the pot's rim, which is at 0.32. Rising at 7 and slowed by 8 a
    // second, a typical one peaks about 3 units up after 0.9 seconds and dies at 1.1, before it
    // has fallen far.
    fountain.addChild("Sparks", {0, 0.3f, 0})
        .add<engine::ParticleEmitter>(engine::Swarm{.texture = glowTexture(),
                                                    .colours = {rgb(0xfff3b0), rgb(0xffb52e)},
                                                    .count = 110,
                                                    .lifeSeconds = 1.1f,
                                                    .loops = true,
                                                    .velocity = {0, 7, 0},
                                                    .scatter = {0.9f, 1.6f, 0.9f},
                                                    .gravity = {0, -8, 0},
                                                    .size = Vec2{0.24f},
                                                    .growth = 0.5f},
                                      engine::Blend::Additive);
}

}  // namespace content
