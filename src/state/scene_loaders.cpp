/*
 * Changes scenes behind a loading screen and prepares the shared state that the next screen works
 * with. The plain loaders differ only in the scene name they hand to one helper. The tutorial also
 * sets the opponent and the mode, and must do so before it starts loading. The line-up call first
 * updates the run of matches without a win, then picks the advice from it and opens the menu.
 */
#include "career/game_mode_manager.h"
#include "engine/clock.h"
#include "engine/scene/scene.h"
#include "shell/instantiate_menu_manager.h"
#include "state/controller_script.h"
#include "state/game_constants.h"
#include "state/scene_names.h"
#include "state/tags.h"

namespace {

void loadUnderOverlay(std::string_view scene) {
    // Otherwise a time scale changed by the scene being left would carry over into the loading
    // screen.
    engine::setTimeScale(1);
    InstantiateMenuManager::open(&InstantiateMenuManager::loadingMenu);
    engine::loadSceneInBackground(scene);
}

std::string_view adviceAfter(int matchesWithoutWin) {
    switch (matchesWithoutWin) {
        case 0: return "Your team players look tired, lets substitute them";
        case 1: return "Its a first loss, lets check out team line up";
        case 2:
        case 4:
        case 5: return "Its a worry time,Substitute Player by best skilled players";
        case 3:
        case 6: return "Its been 3 defeats in a row, We have to change our strategy now";
        default: return "Train players to enhance their skills";
    }
}

}  // namespace

void ControllerScript::LoadEntranceScene() {
    loadUnderOverlay(scenes::kEntrance);
}

void ControllerScript::LoadGamePlayScene() {
    loadUnderOverlay(scenes::kMatch);
}

void ControllerScript::LoadMainMenuScene() {
    loadUnderOverlay(scenes::kMainMenu);
}

void ControllerScript::LoadLevelMenuScene() {
    loadUnderOverlay(scenes::kMap);
}

void ControllerScript::LoadVictoryMenuScene() {
    loadUnderOverlay(scenes::kVictory);
}

void ControllerScript::LoadTrainingScene() {
    loadUnderOverlay(scenes::kTraining);
}

void ControllerScript::displayTutorial() {
    team2 = 1;
    // Called for more than the name: index 1 also sets the enemy's speed to 20, attack to 50 and
    // defence to 62.
    team2Name = getTeamNameInt(team2);
    GameModeManager::mode = GameModeManager::GameMode::TUTORIAL;
    LoadGamePlayScene();
}

void ControllerScript::lineUpMenuCalled() {
    isTeamTired = true;
    int& run = GameConstants::totalConsecutiveLoses;
    // A draw lengthens the run too: after a run of 2 it makes 3, which picks the advice about
    // strategy. Each call counts, so call this once for a match.
    run = GameConstants::winner == GameConstants::Winner::PLAYER ? 0 : run + 1;
    GameConstants::managerAdvice = adviceAfter(run);
    if (!engine::findByTag(tags::kHeader)) engine::open(templates::kHeader);
    engine::open(templates::kLineUp);
}
