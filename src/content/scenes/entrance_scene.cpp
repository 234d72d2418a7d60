/*
 * Builds the scene in which the teams walk out of the tunnel and line up, among flags, dancers and
 * a touring camera. The builder makes the `EntranceSceneManager` and its kit materials first,
 * because the squads are dressed from them. It then hands the manager both opponent squads, the
 * flag cloths and the skip menu, and leaves the rest to the manager and the components on the
 * figures. Registering the scene stores the builder without calling it.
 */
#include "content/art/stadium/effects.h"
#include "content/art/stadium/props.h"
#include "content/art/stadium/stadium.h"
#include "content/scenes/persistent_objects.h"
#include "content/scenes/staging.h"
#include "content/screens/kit.h"
#include "engine/animation/animator.h"
#include "engine/scene/scene.h"
#include "presentation/cameras/camera_tour.h"
#include "presentation/entrance/entrance_player_manager.h"
#include "presentation/entrance/entrance_scene_manager.h"
#include "presentation/flag_script.h"
#include "state/clip_names.h"
#include "state/scene_names.h"
#include "state/sprite_paths.h"
#include "state/tags.h"

namespace content {
namespace {

using engine::Vec3;

constexpr float kLineX = EntrancePlayerManager::kLineX;
constexpr int kSquadSize = 11;
/// Between one figure and the next, in the file and in the line.
constexpr float kSpacing = 1.1f;

/// From the sky to the tunnel, the walk, the dancers, and then to and fro along the line.
const std::vector<CameraTour::Shot> kShots{
    {{{16, 13, -16}, {-20, 6, 6}}, {{-3, 5.4f, -4}, {-16, 2, 0}}, 4},
    {{{-3.4f, 1.3f, 0}, {-16, 1.7f, 0}}, {{-1.6f, 1.7f, 0}, {-16, 1.7f, 0}}, 5},
    {{{-9.4f, 1.2f, 2.4f}, {-14, 1.4f, 5.2f}}, {{-9.8f, 1.5f, 6.2f}, {-15, 1.3f, 3}}, 4},
    {{{-20, 6.5f, 0}, {-7, 1, 0}}, {{-15, 3.2f, 0}, {-5, 2, 0}}, 5},
    {{{-11.4f, 1.4f, -11}, {-7, 1.7f, -9}}, {{-11.4f, 1.4f, 9}, {-7, 1.7f, 10.5f}}, 16},
    {{{-11.4f, 1.4f, 9}, {-7, 1.7f, 10.5f}}, {{-11.4f, 1.4f, -11}, {-7, 1.7f, -9}}, 16},
};
// Counted from zero, so it names the first of the last two shots. Each of those ends where the
// other begins, so repeating the pair shows no jump.
constexpr std::size_t kFirstRepeatedShot = 4;

// `Wait` stands last and has no `when`: it is what remains if neither `Rest` nor `walk` applies.
std::vector<engine::AnimatorState> walkInStates() {
    return {
        {.name = "Rest", .when = "Rest", .clips = {clips::kIdles.begin(), clips::kIdles.end()}, .chosenBy = "Blend"},
        {.name = "Walk",
         .when = "walk",
         .clips = {clips::kEntranceWalks.begin(), clips::kEntranceWalks.end()},
         .chosenBy = "Celeb"},
        {.name = "Wait", .clips = {clips::kIdle}}};
}

/// A file of players whose head is on the pitch and whose tail is in the tunnel. The first walks furthest along the
/// line.
Object& addSquad(Object& scene, std::string_view name, std::string_view tag, Figure figure) {
    // Any tag but the own players' puts the squad on the +z side.
    const bool own = tag == tags::kOwnPlayer;
    const float side = own ? -1 : 1;
    Object& squad = scene.addChild(name);
    Object& gate = squad.addChild("Gate", {kLineX, 0, side * 40});
    for (int place = 0; place < kSquadSize; ++place) {
        // Place 0 is the head: it starts at x = -13 with number 11 and a `valZ` of 12.1. Place 10,
        // the tail, starts at x = -24 with number 1 and a `valZ` of 1.1.
        figure.number = kSquadSize - place;
        Object& player = addPerformer(squad, {-13 - place * kSpacing, 0, side * 0.65f}, 90, figure, clips::kIdle);
        player.tag = tag;
        player.add<engine::Animator>(walkInStates());
        auto& walker = player.add<EntrancePlayerManager>();
        walker.valZ = (kSquadSize - place) * kSpacing;
        (own ? walker.gate2 : walker.gate3) = gate;
    }
    return squad;
}

// Three dancers on each side, at z = 3, 4.5 and 6 and at the negatives of these, each row slanting
// from x = -14.6 to -13.4.
void addDancers(Object& scene) {
    Object& troupe = scene.addChild("Dancers");
    for (const float side : {-1.0f, 1.0f}) {
        for (int place = 0; place < 3; ++place) {
            addPerformer(troupe, {-14.6f + place * 0.6f, 0, side * (3 + place * 1.5f)}, 90,
                         {.build = Build::Woman, .role = Role::Dancer}, clips::kIdle);
        }
        // Added to the scene and not to the troupe, whose object carries the dancers' manager.
        addSparkFountain(scene, {-17, 0, side * 2.3f});
    }
    troupe.add<DancingGirlsManager>();
}

void addFlags(Object& scene, EntranceSceneManager& entrance) {
    auto& flags = scene.add<FlagScript>();
    // One cloth is made for each side, and the script, the manager and that side's four poles are
    // all given the same one.
    flags.ownFlag = entrance.ownFlag = flagCloth();
    flags.OppFlag = entrance.opponentFlag = flagCloth();
    for (const float z : {2.0f, 6.4f, 10.8f}) {
        // Own poles stand at z = -2, -6.4 and -10.8, the opponents' at 4.4, 8.8 and 13.2.
        addFlagPole(scene, {-1, 0, -z}, 90, entrance.ownFlag);
        addFlagPole(scene, {-1, 0, z + 2.4f}, 90, entrance.opponentFlag);
    }
    addFlagPole(scene, {-19.5f, 0, -6}, -90, entrance.ownFlag);
    addFlagPole(scene, {-19.5f, 0, 3.6f}, -90, entrance.opponentFlag);
}

void buildEntranceScene() {
    addPersistentObjects();
    Object& scene = engine::spawn("Entrance");
    addStadium(scene);
    addMainCamera(scene, 44).object().add<CameraTour>(kShots, kFirstRepeatedShot);
    scene.addChild("Confetti", {-9, 8, 0}).add<engine::ParticleEmitter>(fallingConfetti({8, 13}, 8, 420));

    auto& entrance = scene.add<EntranceSceneManager>();
    // Both materials must be set before the squads are added, since the figures are dressed from
    // these members.
    entrance.playerMat = kitMaterial(sprites::kit(1));
    entrance.opponentMat = kitMaterial(sprites::kit(2));
    addSquad(scene, "OwnTeam", tags::kOwnPlayer, {.kit = entrance.playerMat});
    // Both opponent squads get the same tag, kit and spots, so they would overlap if shown
    // together; the manager holds a handle to each.
    entrance.maleOpponents = addSquad(scene, "MaleOpponents", tags::kOpponent, {.kit = entrance.opponentMat});
    entrance.femaleOpponents =
        addSquad(scene, "FemaleOpponents", tags::kOpponent, {.kit = entrance.opponentMat, .build = Build::Woman});
    addDancers(scene);
    addFlags(scene, entrance);

    entrance.skipMenu = engine::spawn("SkipMenu");
    Node skip = mainButton("Skip", "skip").onTap(entrance, HANDLER(EntranceSceneManager, continueToMatch));
    canvas(*entrance.skipMenu, Layer::Hud, {skip.anchored(anchor::kBottomRight, engine::Vec2{-theme::kMargin})});
}

}  // namespace

void defineEntranceScene() {
    engine::defineScene(scenes::kEntrance, buildEntranceScene);
}

}  // namespace content
