/*
 * Builds the training scene along the z axis, from the pupil at 8 past the ball at 1 to the goal
 * at the negative end. The director is made first and addGround fills in its pointers and arrows.
 * The ball and squad follow, and the HUD comes last because it is wired to the ball, the director
 * and the camera.
 */
#include "career/challenges/core_levels.h"
#include "content/art/hud_pictures.h"
#include "content/art/stadium/props.h"
#include "content/art/stadium/stadium.h"
#include "content/scenes/match/cast.h"
#include "content/scenes/match/pitch_bodies.h"
#include "content/screens/match/training_hud.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "match/pitch.h"
#include "match/training/player_training_manager.h"
#include "match/training/training_coach.h"
#include "presentation/cameras/training_camera.h"
#include "state/game_constants.h"
#include "state/scene_names.h"
#include "state/sprite_paths.h"
#include "state/tags.h"

namespace content {
namespace {

using engine::Object;
using engine::Vec3;

/// The pupil comes first; his team-mates wait between the ball and the goal, which lies at -z.
constexpr Vec3 kPlayerSpots[] = {{0, 0, 8}, {-7, 0, -6}, {7, 0, -7}};
constexpr Vec3 kBallSpot{1.5f, 0, 1};
constexpr Vec3 kGoalSpot{0, 0, -pitch::kHalfLength};
/// A stride before the penalty area, so that a shot from its line counts.
constexpr float kShootingLineZ = kGoalSpot.z + pitch::kPenaltyAreaDepth + 1;

// Needs the director to exist already, as it stores the markers in it.
void addGround(PlayerTrainingManager& director) {
    Object& ground = engine::spawn("Training ground");
    addStadium(ground);
    addPitchBodies();
    for (const float side : {-1.0f, 1.0f}) {
        // Each side gets six cones, 4.3 apart, from z = 4 down to z = -17.5.
        for (int cone = 0; cone < 6; ++cone) addTrainingCone(ground, {side * 10.5f, 0, 4 - cone * 4.3f});
    }
    // The training goal's tag sits on this line and not on the goal object made in addSquad.
    ground.addChild("Shooting line", {0, 0, kShootingLineZ}).tag = tags::kTrainingGoal;
    director.ballPointer = addPointerArrow(ground, kBallSpot);
    // Raised by the height of the goal so that the arrow points at it from the crossbar's level.
    director.goalPointer = addPointerArrow(ground, kGoalSpot + engine::kUp * pitch::kGoalHeight);
    director.arrow = addChevrons(ground, {}, 2.4f);
    director.shootArrow = addChevrons(ground, {}, 2.4f);
}

// Players are made and handed to the coach in the order of kPlayerSpots, so the coach's first
// entry is the pupil. All three share one goal object, and their shirt numbers count down from the
// figure's default.
void addSquad() {
    Object& squad = engine::spawn("Squad");
    auto& coach = engine::spawn("Coach").add<TrainingCoach>();
    Object& goal = engine::spawn("Goal", kGoalSpot);
    Figure figure{.kit = kitMaterial(sprites::kit(GameConstants::getUniformNumber()))};
    for (const Vec3& spot : kPlayerSpots) {
        Player& player = addPlayer(squad, tags::kOwnPlayer, figure, spot);
        player.goalPosition = goal;
        // Keeps the starting spot on the player as well, besides placing him there.
        player.initialPosition = spot;
        player.state = Player::Player_State::RESTING;
        player.face(kBallSpot);
        coach.players.push_back(player.object());
        --figure.number;
    }
}

void buildTrainingScene() {
    // Makes sure the levels exist before the director and everything after it is created.
    CoreLevels::ensureInstance();
    // First, since it sets the mode that the ball and the players ask for when they are created.
    auto& director = engine::spawn("Training director").add<PlayerTrainingManager>();
    addGround(director);
    addSelectionRing();
    Ball& ball = addBall(kBallSpot);
    addSquad();

    Object& camera = engine::spawn("Main Camera", {14, 9, 26});
    camera.tag = tags::kMainCamera;
    camera.add<engine::Camera>().fieldOfView = 38;

    addTrainingHud(ball, director, camera.add<TrainingCamera>());
}

}  // namespace

void defineTrainingScene() {
    engine::defineScene(scenes::kTraining, buildTrainingScene);
}

}  // namespace content
