/*
 * Connects the screen's two buttons to the rewarded video request and to the way back to the main
 * menu.
 */
#include "services/adverts/earn_coins_menu_listener.h"

#include "services/adverts.h"
#include "shell/instantiate_menu_manager.h"
#include "shell/menu_manager.h"

void EarnCoinsMenuListener::ShowRewardVideo() {
    adverts::requestRewardedVideo(GameConstants::AdRewardStates::Insufficient);
}

void EarnCoinsMenuListener::backButtonClicked() {
    MenuManager::state = MenuManager::MenuState::MAIN_MENU;
    InstantiateMenuManager::open(&InstantiateMenuManager::mainMenu);
    // Destroys the whole tree the screen belongs to, not just this object.
    object().root().destroy();
}
