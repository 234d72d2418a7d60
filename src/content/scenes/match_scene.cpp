#include "content/scenes/match/match_scene.h"

#include "career/friendly/friendly_match.h"
#include "content/art/stadium/stadium.h"
#include "content/scenes/match/cast.h"
#include "content/scenes/match/pitch_bodies.h"
#include "content/scenes/match/presentation.h"
#include "content/scenes/staging.h"
#include "content/sound/sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "match/core_game.h"
#include "match/hazards/bomb_initializer.h"
#include "match/pitch.h"
#include "match/team_shields.h"
#include "state/kits.h"
#include "state/scene_names.h"
#include "state/sprite_paths.h"
#include "state/tags.h"

namespace content {
namespace {

using engine::Object;

/// In the order of the formations' spots.
constexpr std::array kShirtNumbers{9, 10, 5, 4, 3, 2, 7, 8, 11, 6};
/// How far from the middle of the goal each opponent runs and shoots; aimed at the middle, every shot hits the keeper.
constexpr std::array kAimOffsets{2.5f, -2.5f, 2.5f, 2.5f, 2.7f, -2.7f, -2.7f, -2.7f, 2.7f, 2.7f};
constexpr float kKeeperZ = 25;
/// The director sets a kick-off up to the right of its centre point; from here that puts the ball on the spot.
constexpr engine::Vec3 kCentrePoint{-1.38f, pitch::kBallRadius, 0};

Object& addSquad(std::string_view name, std::string_view tag, Figure figure, Object& attackedGoal, Object& tunnel) {
    Object& squad = engine::spawn(name);
    for (std::size_t i = 0; i < kShirtNumbers.size(); ++i) {
        figure.number = kShirtNumbers[i];
        Player& player = addPlayer(squad, tag, figure);
        player.goalPosition = attackedGoal.addChild("Aim", {tag == tags::kOpponent ? kAimOffsets[i] : 0, 0, 0});
        player.groundEntryGatePosition = tunnel;
    }
    return squad;
}

void addTeams(CoreGame& director) {
    Object& tunnel = engine::spawn("Tunnel", {-pitch::kBoardsX, 0, 0});
    director.playerMat = kitMaterial(sprites::kit(1));
    director.opponentMat = kitMaterial(sprites::kit(2));
    Object& ownGoal = *director.goalPosition1;
    addSquad("Own team", tags::kOwnPlayer, {.kit = director.playerMat}, *director.goalPosition2, tunnel);
    director.maleOpponents = addSquad("Men", tags::kOpponent, {.kit = director.opponentMat}, ownGoal, tunnel);
    director.femaleOpponents =
        addSquad("Women", tags::kOpponent, {.kit = director.opponentMat, .build = Build::Woman}, ownGoal, tunnel);
    director.femaleOpponents->setActive(false);
}

/// Flies the flag of one side of a friendly behind the far touch line.
template <class Shield>
void addShield(float z) {
    Object& pole = engine::spawn("Shield");
    auto& shield = pole.add<Shield>();
    shield.cloth = flagCloth();
    for (const std::string_view side : kits::kNations) {
        shield.shields.emplace(side, engine::Resources<engine::Texture>::load(sprites::flag(side)));
    }
    addFlagPole(pole, {0.5f - pitch::kBoardsX, 0, z}, -90, shield.cloth);
}

}  // namespace

CoreGame& addMatch() {
    // First, so that the director has chosen the squads and their strength before anyone else wakes up.
    Object& camera = engine::spawn("Main camera");
    camera.tag = tags::kMainCamera;
    camera.add<engine::AudioSource>(sound(Sound::FinalMinutes));
    auto& director = camera.add<CoreGame>();

    addStadium(engine::spawn("Venue"));
    addPitchBodies();
    director.center = engine::spawn("Centre point", kCentrePoint);
    director.Ball = director.sphere = addBall();
    addSelectionRing();
    director.goalKeeperOwn = addKeeper(tags::kOwnKeeper, {0, 0, kKeeperZ}, *director.center).object();
    director.goalKeeperOpponent = addKeeper(tags::kOpponentKeeper, {0, 0, -kKeeperZ}, *director.center).object();
    addPitchTriggers(director);
    addTeams(director);
    addReferee(*director.Ball);

    director.bombInitializer = engine::spawn("Bombs");
    director.bombInitializer->setActive(false);
    director.bombInitializer->add<BombInitializer>();

    if (FriendlyMatch::isUnderWay()) {
        addShield<AskLocalShield>(10);
        addShield<AskVisitShield>(-12);
    }
    addMatchPresentation(director);
    return director;
}

void defineMatchScene() {
    engine::defineScene(scenes::kMatch, addMatch);
}

}  // namespace content
