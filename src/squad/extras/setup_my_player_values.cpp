/*
 * Loads the gym values, then swaps this screen for player customisation.
 */
#include "squad/extras/setup_my_player_values.h"

#include "engine/scene/scene.h"
#include "shell/menu_manager.h"
#include "state/game_constants.h"
#include "state/template_paths.h"

void SetupMyPlayerValues::onCreate() {
    GameConstants::loadAllPlayerGymValues();
}

void SetupMyPlayerValues::playerGymButton() {
    // Set before the screen opens: back buttons that find VERSUS here do not lead to the main
    // menu.
    MenuManager::subState = MenuManager::SubMenuState::VERSUS;
    engine::open(templates::kPlayerCustomization);
    object().root().destroy();
}
