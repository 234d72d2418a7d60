/*
 * Sets up the celebration around a podium in the stadium. The trophy stands at the podium's
 * origin, the team behind it, and the flags and fountains further back, all in the podium's turned
 * space. The camera hangs there too, at negative z, so the whole group can be moved by moving the
 * podium. The chosen team decides both the kit and the flag.
 */
#include "content/scenes/victory_stage.h"

#include "content/art/stadium/effects.h"
#include "content/art/stadium/modeller.h"
#include "content/art/stadium/props.h"
#include "content/art/stadium/stadium.h"
#include "content/scenes/staging.h"
#include "engine/scene/scene.h"
#include "engine/ui/tween_components.h"
#include "presentation/cameras/camera_tour.h"
#include "presentation/flag_script.h"
#include "state/clip_names.h"
#include "state/controller_script.h"
#include "state/game_constants.h"
#include "state/sprite_paths.h"

namespace content {
namespace {

using engine::rgb;

constexpr float kPedestalHeight = 0.75f;
/// The team stands right of the middle, clear of the dialog.
constexpr CameraTour::View kFromTheLeft{{-2.4f, 1.5f, -6.8f}, {-1.5f, 1.75f, 0}},
    kFromTheRight{{0.2f, 1.9f, -6.6f}, {-1.5f, 1.75f, 0}};

struct Reveller {
    Vec2 place;
    /// Of `clips::kCelebrations`.
    int celebration;
};
// Eleven places give shirts 1 to 11 in this order. The first four stand beside the trophy and the
// rest fill in behind, which leaves the middle of the front free.
constexpr Reveller kTeam[] = {{{-1.25f, 0.3f}, 3}, {{1.25f, 0.3f}, 6}, {{-2.3f, 1.3f}, 9}, {{2.4f, 1.1f}, 3},
                              {{-0.8f, 2}, 6},     {{0.9f, 2}, 9},     {{-1.7f, 3.2f}, 7}, {{2.2f, 3}, 8},
                              {{3.7f, 2.6f}, 5},   {{-3.2f, 3.4f}, 3}, {{0.2f, 3.8f}, 3}};

// The lathe points are radius and height. A colour holds for what follows it, so the gold foot and
// the gold top come first and the blue stem, from 0.1 to 0.66, then closes the gap between them.
void modelPedestal(Modeller& model) {
    model.colour(rgb(0xffc21f)).lathe({{0.72f, 0}, {0.72f, 0.07f}, {0.68f, 0.1f}, {0.45f, 0.1f}}, 32);
    model.lathe({{0.42f, 0.66f}, {0.5f, 0.68f}, {0.5f, 0.73f}, {0.48f, kPedestalHeight}, {0, kPedestalHeight}}, 32);
    model.colour(rgb(0x1d48b0)).lathe({{0.52f, 0.1f}, {0.44f, 0.3f}, {0.42f, 0.66f}}, 32);
}

void addTrophyOnPedestal(Object& podium) {
    static const engine::MeshRef mesh = modelled(modelPedestal);
    podium.addChild("Pedestal").add<engine::MeshRenderer>(mesh, engine::makeMaterial({.gloss = 0.4f})).castsShadow =
        true;
    // Uses the pedestal's height, so the trophy stays on top if that changes.
    Object& trophy = addTrophy(podium, {0, kPedestalHeight, 0});
    trophy.localScale = Vec3{1.25f};
    // Swings 30 degrees to either side and back, so the trophy's front never turns away from the
    // camera.
    trophy.add<engine::TweenRotation>(
        Vec3{0, -30, 0}, Vec3{0, 30, 0},
        engine::TweenOptions{.seconds = 3, .ease = engine::Ease::InOutSine, .loop = engine::Loop::PingPong});
}

}  // namespace

Object& addVictoryStage() {
    Object& stage = engine::spawn("VictoryStage");
    addStadium(stage);
    Object& podium = stage.addChild("Podium", {-2, 0, 8});
    podium.localRotation = engine::turnAbout(engine::kUp, -35);
    // The two shots run between the same views in opposite directions, so the tour can repeat
    // without a jump.
    addMainCamera(podium, 42)
        .object()
        .add<CameraTour>(
            std::vector<CameraTour::Shot>{{kFromTheLeft, kFromTheRight, 9}, {kFromTheRight, kFromTheLeft, 9}});
    addTrophyOnPedestal(podium);

    Figure figure{.kit = kitMaterial(sprites::kit(GameConstants::getUniformNumber())), .number = 1};
    for (const auto& [place, celebration] : kTeam) {
        // At 180 a figure faces the camera. The term in x turns those at the sides inwards: at x =
        // 3.7 the heading is about 202, at x = -3.2 about 161.
        addPerformer(podium, {place.x, 0, place.y}, 180 + place.x * 6, figure, clips::kCelebrations[celebration]);
        ++figure.number;
    }

    // Comes before team1Name is read, so that the flag follows the selected team.
    GameConstants::loadMySelectedTeam();
    const engine::MaterialRef cloth = flagCloth();
    cloth->texture = FlagScript::flagOf(ControllerScript::team1Name);
    for (const float side : {-1.0f, 1.0f}) {
        // The cloth flies to the right of its pole, so both poles are moved 0.6 to the left, to x
        // = -3.2 and x = 2, to bring the pair nearer the middle.
        addFlagPole(podium, {side * 2.6f - 0.6f, 0, 6}, 0, cloth);
        addSparkFountain(podium, {side * 4.4f, 0, 4.6f});
    }
    podium.addChild("Confetti", {-1, 6, 0}).add<engine::ParticleEmitter>(fallingConfetti({7, 4}, 6, 520));
    return stage;
}

}  // namespace content
