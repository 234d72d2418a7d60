/*
 * Builds the ball, the selection ring, the players, the keepers and the referee, each with its
 * look and its components. Players and keepers are dressed first, then get a body, a sound source
 * and their rules, and the animator last, because it looks for the rules at the moment it is
 * added. Both share `addHumanBody`, whose capsule the keeper then enlarges.
 */
#include "content/scenes/match/cast.h"

#include "content/art/stadium/props.h"
#include "content/scenes/match/animators.h"
#include "content/sound/sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scene.h"
#include "match/goal_keeper_jumper.h"
#include "match/pitch.h"
#include "match/referee_target.h"
#include "match/rotate_selector.h"
#include "presentation/scenery/referee.h"
#include "state/sprite_paths.h"
#include "state/tags.h"

namespace content {
namespace {

using engine::Object;
using engine::Vec3;

constexpr float kFigureHeight = 1.8f, kFigureRadius = 0.4f;
/// Clear of the capsule: a ball that touched its kicker would be taken straight back.
constexpr Vec3 kFootPoint{0, pitch::kBallRadius, 0.64f};
/// A keeper's body stands for all that his arms can reach, upright or at full stretch.
constexpr float kKeeperRadius = 0.55f, kKeeperStretch = 2.3f;
constexpr float kEffectsVolume = 0.4f;

}  // namespace

Ball& addBall(Vec3 spot) {
    // Raised by one radius, so that the ball rests on the grass instead of starting inside it.
    Object& object = engine::spawn("Ball", engine::level(spot) + engine::kUp * pitch::kBallRadius);
    object.tag = tags::kBall;
    object.add<engine::SphereCollider>(pitch::kBallRadius).surface = {.friction = 0.3f, .bounciness = 0.6f};
    auto& body = object.add<engine::Rigidbody>();
    body.mass = 5;
    body.drag = 0.5f;
    body.angularDrag = 0.8f;
    object.add<engine::AudioSource>(sound(Sound::BallBounce));
    auto& ball = object.add<Ball>();
    ball.trail = addBallModel(object);
    return ball;
}

Object& addSelectionRing() {
    Object& ring = engine::spawn("Selection ring");
    ring.tag = tags::kSelectionRing;
    addSelectionRingModel(ring);
    ring.add<RotateSelector>();
    return ring;
}

engine::CapsuleCollider& addHumanBody(Object& figure) {
    // The rounded lower end is sunk into the grass, so that the full width meets a rolling ball.
    auto& capsule = figure.add<engine::CapsuleCollider>(kFigureRadius, kFigureHeight + kFigureRadius);
    // The capsule is 2.2 high and centred at 0.7, so it reaches from -0.4 to 1.8: the lower cap is
    // below the ground and the top is at the figure's height.
    capsule.centre = engine::kUp * (kFigureHeight - kFigureRadius) / 2.0f;
    capsule.surface.friction = 0;
    auto& body = figure.add<engine::Rigidbody>();
    body.mass = 100;
    // Keeps the capsule upright when something runs into it.
    body.freezeRotation = true;
    // On his feet a figure needs no holding up; a bomb frees him.
    body.freezePosition.y = true;
    body.useGravity = false;
    // High next to the ball's 0.5, so that a push dies away quickly.
    body.drag = 8;
    return capsule;
}

Player& addPlayer(Object& parent, std::string_view tag, const Figure& figure, Vec3 spot) {
    Object& object = parent.addChild(fmt::format("Player {}", figure.number), spot);
    object.tag = tag;
    dressFigure(object, figure);
    addHumanBody(object);
    // The source starts without a clip: `Player` holds the sounds for a pass and a kick.
    object.add<engine::AudioSource>(nullptr, kEffectsVolume);

    auto& player = object.add<Player>();
    // A child of the player, so the point stays in front of him as he turns.
    player.nodeBall = object.addChild("Foot point", kFootPoint);
    player.passSound = sound(Sound::Pass);
    player.kickSound = sound(Sound::Kick);
    addOutfieldAnimator(object);
    return player;
}

GoalKeeper& addKeeper(std::string_view tag, Vec3 spot, Object& centreSpot) {
    Object& object = engine::spawn("GoalKeeper", spot);
    object.tag = tag;
    object.lookAt({});
    // Any tag but `kOwnKeeper` gets the opponents' kit.
    const auto kit = tag == tags::kOwnKeeper ? sprites::kOwnKeeperKit : sprites::kOpponentKeeperKit;
    dressFigure(object, {.kit = kitMaterial(kit), .role = Role::Keeper, .number = 1});
    engine::CapsuleCollider& reach = addHumanBody(object);
    // The centre stays at 0.7, so the enlarged capsule reaches from -0.45 to 1.85.
    reach.radius = kKeeperRadius;
    reach.height = kKeeperStretch;
    object.add<engine::AudioSource>(nullptr, kEffectsVolume);

    auto& keeper = object.add<GoalKeeper>();
    keeper.centro_campo = centreSpot;
    keeper.hitGround = sound(Sound::Slide);
    keeper.kick = sound(Sound::Catch);
    addKeeperAnimator(object);
    object.addChild("Jumper").add<GoalKeeperJumper>();
    return keeper;
}

void addReferee(Ball& ball) {
    // Target and referee start 0.5 apart with radii of 0.3 and 0.6, so their triggers overlap from
    // the beginning.
    Object& target = engine::spawn("Referee's target", {-7, 0, 0});
    target.add<engine::SphereCollider>(0.3f).isTrigger = true;
    target.add<RefereeTarget>();

    Object& object = engine::spawn("Referee", {-7.5f, 0, 0});
    object.tag = tags::kReferee;
    dressFigure(object, {.role = Role::Referee});
    addOutfieldAnimator(object);
    // As a trigger he does not block the ball or the players, and as a kinematic body he is not
    // moved by forces.
    object.add<engine::SphereCollider>(0.6f).isTrigger = true;
    object.add<engine::Rigidbody>().setKinematic(true);
    object.add<Referee>();
    auto& mover = object.add<RefereeManagement>();
    mover.ball = ball.object();
    mover.target = target;
}

}  // namespace content
