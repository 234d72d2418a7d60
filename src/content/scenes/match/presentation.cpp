#include "content/scenes/match/presentation.h"

#include "content/art/hud_pictures.h"
#include "content/screens/match/match_hud.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/tween_components.h"
#include "match/ball.h"
#include "match/core_game.h"
#include "presentation/cameras/audience_camera.h"
#include "presentation/cameras/in_game_camera_script.h"
#include "presentation/hud/goal_indicator.h"
#include "presentation/scenery/scene_dressing.h"
#include "state/game_constants.h"

namespace content {
namespace {

using engine::Object;
using engine::Vec3;

/// Narrow enough for a player to stand some 60 pixels tall at 720p in the side view.
constexpr float kFieldOfViewDegrees = 32;
constexpr float kGoalMouthZ = 27.3f;

InGameCameraScript& addCameraAnchors(CoreGame& game) {
    Object& anchors = engine::spawn("Camera anchors");
    auto& cameras = anchors.add<InGameCameraScript>();
    using enum InGameCameraScript::Anchor;
    // Of the views of open play only the height counts: the rest follows the ball.
    cameras.camPositions[kKickOff] = anchors.addChild("Kick-off", {23, 10, 6});
    cameras.camPositions[kKickOff]->lookAt({});
    cameras.camPositions[kSideView] = anchors.addChild("Side view", {30, 15, 0});
    cameras.camPositions[kHighView] = anchors.addChild("High view", {25, 34, 0});
    cameras.camPositions[kEndView] = anchors.addChild("End view", {0, 15, -23});
    cameras.camPositions[kCloseUp] = anchors.addChild("Close-up");
    cameras.target = game.Ball->object();
    return cameras;
}

/// The camera rides on a turntable on a dolly: it slides in, rises from the grass and swings round the centre spot.
void addOpeningMove(CoreGame& game) {
    Object& dolly = engine::spawn("Dolly", {0, 0, 8});
    dolly.add<Camera_Script>().setEnabled(false);
    dolly.add<AudienceCamera>().actionButtons = game.actionButtons;

    Object& turntable = dolly.addChild("Turntable");
    turntable.add<engine::TweenRotation>(
        Vec3{0, -50, 0}, Vec3{0, 50, 0},
        engine::TweenOptions{.seconds = 16, .ease = engine::Ease::InOutSine, .loop = engine::Loop::PingPong});

    Object& camera = game.object();
    camera.setParent(&turntable);
    camera.add<engine::Camera>().fieldOfView = kFieldOfViewDegrees;
    camera.add<Camera_Script>().setEnabled(false);
    const engine::TweenOptions rise{.seconds = 7, .ease = engine::Ease::InOutSine};
    camera.add<engine::TweenPosition>(Vec3{15, 1.8f, 0}, Vec3{21, 4.5f, 0}, rise);
    camera.add<engine::TweenRotation>(Vec3{1, -90, 0}, Vec3{8, -90, 0}, rise);
}

void addGoalIndicators(CoreGame& game) {
    Object& set = engine::spawn("Goal indicators");
    set.setActive(false);
    game.goalIndicators = set;
    for (const float end : {1.0f, -1.0f}) {
        Object& sensor = set.addChild("Goal indicator", {0, 0, end * kGoalMouthZ});
        sensor.localRotation = engine::lookRotation({0, 0, end});
        sensor.add<engine::BoxCollider>(Vec3{2}).isTrigger = true;
        sensor.add<engine::Rigidbody>().setKinematic(true);
        // The goals are out of sight at a kick-off, so the marker lies near the centre circle and points at one.
        Object& marker = addChevrons(sensor, {0, 0, 9 - kGoalMouthZ}, 7);
        marker.setActive(false);
        sensor.add<GoalIndicator>().child = marker;
    }
}

}  // namespace

void addMatchPresentation(CoreGame& game) {
    GameConstants::loadMySelectedTeam();
    addMatchHud(game, addCameraAnchors(game));
    addOpeningMove(game);
    addGoalIndicators(game);
    addIntroPanel(game);
}

}  // namespace content
