/*
 * Chooses what the ladder's scene and its team screen show at start, from the tournament flag and
 * the game mode, and opens a store page on a click.
 */
#include "shell/extras/team_select_scene.h"

#include "career/game_mode_manager.h"
#include "engine/scene/scene.h"
#include "services/store_links.h"
#include "state/controller_script.h"
#include "state/scene_names.h"
#include "state/template_paths.h"

void MySceneManager::onCreate() {
    if (engine::currentScene() != scenes::kLadder) return;
    engine::open(ControllerScript::isTorunament ? templates::kLadder : templates::kLadderTeamSelect);
}

void ModeSelection::onStart() {
    using enum GameMode;
    const GameMode mode = GameModeManager::mode;
    // Other modes return before any panel is touched, since the three lines below would switch all
    // of them off.
    if (mode != QUICK_MATCH && mode != SUDDEN_DEATH && mode != WORLDCUP) return;
    quickMode->setActive(mode == QUICK_MATCH);
    tournamentMode->setActive(mode == SUDDEN_DEATH);
    worldCupMode->setActive(mode == WORLDCUP);
}

void OpenUrlOnButtonClick::OnClick() {
    links::openStorePage(androidURL);
}
