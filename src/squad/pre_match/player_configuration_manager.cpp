/*
 * Steps through three formations and shows the chosen one as a name and ten markers on the pitch.
 * The choice is kept in `CoreGame::configState`, which also serves as the index into the table
 * below. `ChangeState` has to run after each change of it, because that call brings the label, the
 * two static set names and the markers into line. Both ways out destroy the whole screen.
 */
#include "squad/pre_match/player_configuration_manager.h"

#include "engine/scene/scene.h"
#include "engine/scene/tween.h"
#include "match/core_game.h"
#include "state/controller_script.h"
#include "state/template_paths.h"

namespace {

struct Place {
    float x, y;
};
struct Formation {
    std::string_view label, ownSet, opponentSet;
    /// The first four change lines; then three defenders and three attackers, who only make room for them.
    Place markers[PlayerConfigurationManager::kMarkers];
};

/// In the order of `CoreGame::player_config`.
// clang-format off
constexpr Formation kFormations[] = {
    {"3-4-3", "Set1PlayerTeamPositions", "Set1OppnentTeamPositions",
     {{210, -146}, {373, -146}, {373, -88.2f}, {213, -88.2f},
      {190, -200}, {291, -200}, {392, -200}, {170, -25}, {291, -5}, {412, -25}}},
    {"4-1-5", "Set2PlayerTeamPositions", "Set2OppnentTeamPositions",
     {{286, -117}, {350, -200}, {252, -22}, {185, -33},
      {150, -185}, {228, -200}, {428, -185}, {288, 20}, {324, -22}, {391, -33}}},
    {"4-3-3", "Set3PlayerTeamPositions", "Set3OppnentTeamPositions",
     {{210, -146}, {350, -200}, {373, -88.2f}, {213, -88.2f},
      {150, -195}, {245, -200}, {428, -195}, {170, -25}, {291, -5}, {412, -25}}},
};
// clang-format on
constexpr int kFormationCount = std::size(kFormations);

}  // namespace

void PlayerConfigurationManager::onCreate() {
    // Each opening of the screen starts again from the first formation, whatever was chosen
    // before.
    CoreGame::configState = CoreGame::player_config::C3_4_3;
    ChangeState();
}

void PlayerConfigurationManager::step(int direction) {
    // Adding the count keeps a step down from the first entry out of the negatives: (0 - 1 + 3) %
    // 3 = 2. A step up from the last wraps to (2 + 1 + 3) % 3 = 0.
    const int next = (static_cast<int>(CoreGame::configState) + direction + kFormationCount) % kFormationCount;
    CoreGame::configState = static_cast<CoreGame::player_config>(next);
    ChangeState();
}

void PlayerConfigurationManager::ChangeState() {
    const Formation& formation = kFormations[static_cast<int>(CoreGame::configState)];
    state->setLiteral(formation.label);
    ownteamLineUp = formation.ownSet;
    opponentTeamLineUp = formation.opponentSet;
    for (int i = 0; i < kMarkers; ++i) {
        // `at` throws if fewer than ten markers are attached. Unscaled time keeps the bounce
        // running when game time is slowed or stopped.
        engine::moveTo(*movingPlayer.at(i), {formation.markers[i].x, formation.markers[i].y, 0},
                       {.seconds = 1, .ease = engine::Ease::OutBounce, .unscaled = true, .local = true});
    }
}

void PlayerConfigurationManager::startMatchButtonClicked() {
    ControllerScript::LoadGamePlayScene();
    object().root().destroy();
}

void PlayerConfigurationManager::backButtonClicked() {
    engine::open(templates::kVersus3d);
    object().root().destroy();
}
