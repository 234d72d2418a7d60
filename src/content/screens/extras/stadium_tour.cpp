/*
 * Builds a scene that flies a camera around the stadium and a few props while a stepper changes
 * the grass. The registration also defines one opponent model template per opponent number. Such a
 * template dresses a figure under the hips object it is given, with kit and looks taken from the
 * number.
 */
#include "content/art/stadium/props.h"
#include "content/art/stadium/stadium.h"
#include "content/scenes/staging.h"
#include "content/screens/kit.h"
#include "engine/scene/scene.h"
#include "presentation/cameras/camera_tour.h"
#include "presentation/extras/enemy_instantiation_script.h"
#include "presentation/extras/grass_field_textures.h"
#include "state/kits.h"
#include "state/scene_names.h"
#include "state/sprite_paths.h"
#include "state/template_paths.h"

namespace content {
namespace {

/// The world map counts its thirteen opponents from 1, the other modes from 0.
constexpr int kLastOpponent = 13;
constexpr float kHipHeight = 0.99f;

/// The props, then the stadium as the match, goal and end cameras see it, then from the air.
const std::vector<CameraTour::Shot> kShots{
    {{{-1, 1.5f, -4.5f}, {0, 0.9f, 0}}, {{1, 1.5f, -4.5f}, {0, 0.9f, 0}}, 4},
    {{{30, 15, -4}, {0, 0, -4}}, {{18, 15, 20}, {-12, 0, 20}}, 4},
    {{{-8, 3, 19}, {2, 1.4f, 21}}, {{-7, 2, 19}, {1, 1.4f, 27}}, 4},
    {{{0, 17, -45}, {0, 0, -22}}, {{0, 17, -10}, {0, 0, 13}}, 4},
    {{{14, 3, -20}, {-20, 8, 10}}, {{20, 22, -30}, {-6, 0, 8}}, 4},
};

void addProps(Object& scene) {
    addBallModel(scene.addChild("Ball", {0.2f, 0.12f, -0.6f}));
    addBombModel(scene.addChild("Bomb", {-0.8f, 0.12f, 0}));
    addTrophy(scene, {-1.8f, 0, 0.5f});
    addTrainingCone(scene, {2, 0, 0});
    addSelectionRingModel(scene.addChild("Ring", {1, 0, 1}));
    scene.addChild("Opponent").add<EnemyInstantiationScript>();
}

void buildStadiumTour() {
    Object& scene = engine::spawn("StadiumTour");
    addStadium(scene);
    addProps(scene);
    addMainCamera(scene, 40).object().add<CameraTour>(kShots);

    // A root of its own, because `canvas` turns the object it gets into the canvas; the 3D scene
    // stays outside it.
    Object& controls = engine::spawn("GrassChoice");
    auto& grass = controls.add<GrassFieldTextures>();
    grass.randomFields = grassMaterial();
    canvas(controls, Layer::Hud, {
        panel({
            stepper(iconButton("left").onTap(grass, HANDLER(GrassFieldTextures, textureDown)),
                    picture(sprites::grass(1), 84, 84).as(grass.fieldTexture),
                    iconButton("right").onTap(grass, HANDLER(GrassFieldTextures, textureUp))),
        }).anchored(anchor::kBottomRight, engine::Vec2{-theme::kMargin}),
    });
}

}  // namespace

void defineStadiumTour() {
    engine::defineScene(scenes::kStadiumTour, buildStadiumTour);
    // Both ends count: 0 to 13 gives fourteen templates, enough for either way of numbering.
    for (int number = 0; number <= kLastOpponent; ++number) {
        // The number is captured by value, as the builder runs after the loop has ended.
        engine::defineTemplate(fmt::format("{}{}", templates::kOpponentModel, number), [number](Object& hips) {
            // Kit numbers start at 1 and wrap: number 0 wears kit 1, number `kCount - 1` the last
            // one, and number `kCount` kit 1 again. The looks get the number unwrapped, which
            // tells apart opponents who share a kit.
            const Figure figure{.kit = kitMaterial(sprites::kit(number % kits::kCount + 1)), .detail = Detail::Fine,
                                .looks = number};
            dressFigure(hips.addChild("Figure", {0, -kHipHeight, 0}), figure);
        });
    }
}

}  // namespace content
