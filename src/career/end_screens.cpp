#include "career/end_screens.h"

#include "career/game_mode_manager.h"
#include "engine/scene/scene.h"
#include "shell/instantiate_menu_manager.h"
#include "state/tags.h"

void openEndScreenOfMode() {
    // The line-up brings a header bar into the match scene, which would cover the verdict.
    if (const auto header = engine::findByTag(tags::kHeader)) header->destroy();
    switch (GameModeManager::mode) {
        case GameMode::LEAGUE: engine::open(templates::kLeagueMatchEnd); break;
        case GameMode::WORLDCUP:
        case GameMode::QUARTERFINAL: engine::open(templates::kWorldCupMatchEnd); break;
        case GameMode::SUDDEN_DEATH: InstantiateMenuManager::open(&InstantiateMenuManager::matchendLeague); break;
        default: InstantiateMenuManager::open(&InstantiateMenuManager::matchendQuick);
    }
}
