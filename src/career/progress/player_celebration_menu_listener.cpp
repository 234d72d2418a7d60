/*
 * Opens the final dialog that fits the current menu state, with the league's for every state but
 * the world cup and sudden death. The back button appears once that dialog is gone, and then loads
 * the main menu.
 */
#include "career/progress/player_celebration_menu_listener.h"

#include "engine/scene/scene.h"
#include "shell/menu_manager.h"
#include "state/controller_script.h"
#include "state/template_paths.h"

void PlayerCelebrationMenuListener::onStart() {
    switch (MenuManager::state) {
        case MenuManager::MenuState::WORLDCUP_MENU: dialog_ = engine::open(templates::kWorldCupFinalDialog); break;
        case MenuManager::MenuState::SUDDEN_DEATH_MENU: dialog_ = engine::open(templates::kKnockoutFinalDialog); break;
        default: dialog_ = engine::open(templates::kLeagueFinalDialog);
    }
}

void PlayerCelebrationMenuListener::backButtonClicked() {
    ControllerScript::LoadMainMenuScene();
}
