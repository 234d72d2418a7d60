/*
 * Defines the title intro as a template: a bomb flies at an opponent among posed players while a
 * camera of its own moves around them. All of it hangs under one root that is moved and turned, so
 * places are given in the root's space. The root must be turned before the bomb is added, because
 * the throw is worked out with the root's rotation.
 */
#include "content/art/stadium/modeller.h"
#include "content/art/stadium/props.h"
#include "content/scenes/match/animators.h"
#include "content/scenes/match/cast.h"
#include "content/scenes/staging.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene.h"
#include "presentation/cameras/camera_tour.h"
#include "shell/start_up_bomb_effects.h"
#include "state/clip_names.h"
#include "state/sprite_paths.h"
#include "state/tags.h"
#include "state/template_paths.h"

namespace content {
namespace {

// The bomb is lobbed at the victim's shins. It arrives while it is still armed.
constexpr Vec3 kBombStart{-5, 3, -1.2f}, kBombGoal{0, 0.5f, 0};
// A longer flight gives a higher, slower lob; the start and the goal stay the same.
constexpr float kFlightSeconds = 1.05f;

constexpr CameraTour::View kClose{{-0.5f, 1.5f, -6.8f}, {-0.1f, 1.8f, 0}};
constexpr CameraTour::View kLeft{{-0.5f, 1.5f, -7.4f}, {0, 2.1f, 0}}, kRight{{0.9f, 1.6f, -7.2f}, {0, 2.1f, 0}};

// Only this figure gets an animator, a body and the opponents' tag; the others are just
// performers.
void addVictim(Object& intro, const Figure& figure) {
    Object& victim = addPerformer(intro, {}, 205, figure, clips::kReady);
    victim.tag = tags::kOpponent;
    addOutfieldAnimator(victim);
    addHumanBody(victim);
}

void addBomb(Object& intro) {
    Object& bomb = intro.addChild("Bomb", kBombStart);
    addBombModel(bomb).localScale.y = 0.4f;
    // Looked up after the model is added, since the bomb has no children before that.
    bomb.findByName("Warning")->setActive(false);
    bomb.add<engine::SphereCollider>(kBombRadius);
    // Gravity pulls the bomb down by g * t * t / 2 during the flight, so an extra upward speed of
    // g * t / 2 cancels it exactly on arrival. Along x the bomb needs 5 / 1.05, about 4.8 a
    // second. The sum is in the intro's space and is turned by its rotation to suit the world.
    const Vec3 lift = engine::kUp * (engine::Rigidbody::kGravity * kFlightSeconds / 2);
    bomb.add<engine::Rigidbody>().velocity = intro.rotation() * ((kBombGoal - kBombStart) / kFlightSeconds + lift);
    bomb.add<startUpBombEffects>();
}

void buildTitleIntro(Object& intro) {
    intro.tag = tags::kTitleIntro;
    intro.localPosition = {7, 0, 3};
    intro.localRotation = engine::turnAbout(engine::kUp, 52);
    // The bomb has a rigid body, so it needs ground to land on.
    intro.addChild("Ground").add<engine::GroundCollider>();

    // It outranks the menu's own camera for as long as the intro lasts.
    engine::Camera& camera = addMainCamera(intro, 42);
    camera.priority = 1;
    // Each shot begins at the view where the one before it ended. The last ends at kLeft, where
    // the second begins, so those two can follow each other without a cut.
    camera.object().add<CameraTour>(
        std::vector<CameraTour::Shot>{{kClose, kLeft, 2.4f}, {kLeft, kRight, 8}, {kRight, kLeft, 8}}, 1);

    const engine::MaterialRef home = kitMaterial(sprites::kit(1)), away = kitMaterial(sprites::kit(2));
    addVictim(intro, {.kit = away, .detail = Detail::Fine, .number = 4, .looks = 3});
    addPerformer(intro, {-2.9f, 0, -1.5f}, 150, {.kit = home, .detail = Detail::Fine, .looks = 0},
                 clips::kCelebrations[6]);
    addPerformer(intro, {2.9f, 0, -1.3f}, 215,
                 {.kit = home, .build = Build::Woman, .detail = Detail::Fine, .number = 9, .looks = 1}, clips::kReady);
    addPerformer(intro, {-2.2f, 0, 2.6f}, 160, {.kit = away, .number = 5, .looks = 5}, clips::kReady);
    addPerformer(intro, {2.1f, 0, 2.9f}, 200, {.kit = away, .number = 6, .looks = 7}, clips::kIdles[0]);
    addBallModel(intro.addChild("Ball", {2.3f, 0.14f, -1.7f}));
    addBomb(intro);
}

}  // namespace

void defineTitleIntro() {
    engine::defineTemplate(templates::kTitleIntro, buildTitleIntro);
}

}  // namespace content
