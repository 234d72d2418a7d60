// Developer scenes for working on the match.

#include "content/art/stadium/stadium.h"
#include "content/scenes/match/animators.h"
#include "content/scenes/match/cast.h"
#include "content/scenes/match/match_scene.h"
#include "content/scenes/match/pitch_bodies.h"
#include "content/screens/kit.h"
#include "content/sound/sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "match/core_game.h"
#include "match/extras/shoot_test.h"
#include "match/extras/spring_collider.h"
#include "match/extras/testing.h"
#include "match/hazards/timed_removal.h"
#include "match/pitch.h"
#include "presentation/hud/scorer_time_hud.h"
#include "state/tags.h"

namespace content {
namespace {

using engine::Vec3;

// Supplies the camera and venue for rigs that do not call `addMatch`. The eye is the spawn
// position, so it is in place before `lookAt` works out the direction. The camera is returned so
// that a rig can hang more components on it.
Object& addStage(Vec3 eye, Vec3 target) {
    Object& camera = engine::spawn("Main camera", eye);
    camera.tag = tags::kMainCamera;
    camera.lookAt(target);
    camera.add<engine::Camera>();
    addStadium(engine::spawn("Venue"));
    return camera;
}

/// The note stays until `Removal` takes it away.
template <class Removal>
void addNote(std::string_view note) {
    Object& root = engine::spawn("Note");
    root.add<Removal>();
    canvas(root, Layer::Screen, {panel({literal(note)}).anchored(anchor::kTop, {0, 110})});
}

void buildMatchSwitches() {
    // Has to come first, because the opponents, the bomb initializer and the clock used below are
    // all read from the director it returns.
    CoreGame& director = addMatch();
    Object& root = engine::spawn("Switches");
    auto& keys = root.add<Testing>();
    keys.oppo = director.maleOpponents;
    keys.bomb = director.bombInitializer;
    // Hands over the object that carries the clock, not the clock component itself.
    keys.timeText = director.scorerTime->object();

    auto& speeds = root.add<SpeedVaryButtons>();
    // Looks up a single player below the male opponents, so the buttons get one target and not the
    // whole team.
    speeds.player = director.maleOpponents->getInChildren<Player>();
    canvas(root, Layer::Screen, {
        column({
            button("").width(280).as(speeds.increaseLabel).onTap(speeds, HANDLER(SpeedVaryButtons, increase)),
            button("").width(280).as(speeds.decreaseLabel).onTap(speeds, HANDLER(SpeedVaryButtons, decrease)),
        }).gap(8).anchored(anchor::kLeft, {theme::kMargin, -80}),
    });
    addNote<DestroyEffects>("A / S: keepers    O / P: opponents    D: half time");
}

void buildShootingRig() {
    // The height is the ball's radius, so that it rests on the ground instead of sinking in
    // halfway.
    constexpr Vec3 kSpot{0, pitch::kBallRadius, 14};
    // A keeper needs a director in open play; this one has no teams and never runs.
    auto& director = addStage({5, 3.5f, 7}, {0, 0.5f, 21}).add<CoreGame>();
    // One empty object stands in for both teams and the bomb initializer, so these fields are set
    // although there is nobody to play.
    director.maleOpponents = director.femaleOpponents = director.bombInitializer = engine::spawn("Nobody");
    director.playerMat = director.opponentMat = engine::makeMaterial({});
    director.setEnabled(false);
    addPitchBodies();
    // Fills both ball fields of the director with the same object. The rig copies `director.Ball`
    // below, so this line must stay ahead of it.
    director.Ball = director.sphere = addBall(kSpot);
    addSelectionRing().localPosition = engine::level(kSpot);

    auto& rig = engine::spawn("Rig", kSpot).add<ShootTest>();
    rig.Ball = director.Ball;
    rig.positionTarget = engine::spawn("Target", {0, 0.8f, pitch::kHalfLength});
    rig.goalKeeper = addKeeper(tags::kOwnKeeper, {0, 0, 25}, rig.object());
    // Stands 0.6 behind the ball along the forward axis, on the ground and not at the height of
    // the ball's centre.
    rig.player = engine::spawn("Kicker", engine::level(kSpot) - engine::kForward * 0.6f);
    dressFigure(*rig.player);
    rig.player->add<engine::AudioSource>(sound(Sound::Kick));

    // A wall across the full width, just in front of the boards. It is 0.3 deep and centred 0.2
    // before them, so its back ends 0.05 short of the boards and the ball meets it first.
    Object& rebounder = engine::spawn("Rebounder", {0, 1, pitch::kBoardsZ - 0.2f});
    rebounder.add<engine::BoxCollider>(Vec3{2 * pitch::kHalfWidth, 8, 0.3f});
    rebounder.add<SpringCollider>();
}

// A close view of a single keeper with fine detail, without a ball or a director. The animator and
// the key handler go on the same object that `dressFigure` has filled.
void buildKeeperMoves() {
    addStage({2.5f, 1.6f, 3.5f}, {0, 1.1f, 0});
    Object& keeper = engine::spawn("Keeper");
    dressFigure(keeper, {.role = Role::Keeper, .detail = Detail::Fine, .number = 1});
    addKeeperAnimator(keeper);
    keeper.add<GKHandler>();
    addNote<DestroySelf>("A: throw    S: goal kick");
}

}  // namespace

void defineMatchRigs() {
    // These scenes go by literal names instead of shared constants, so a renaming here has to be
    // repeated wherever a scene is asked for by name.
    engine::defineScene("MatchSwitches", buildMatchSwitches);
    engine::defineScene("ShootingRig", buildShootingRig);
    engine::defineScene("KeeperMoves", buildKeeperMoves);
}

}  // namespace content
