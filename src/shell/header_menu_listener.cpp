/*
 * Runs the bar above the menu screens, whose contents come from shared state: the coin balance,
 * the selected team and the menu state. The static calls find the bar by its tag, so a caller
 * needs no handle to it. Labels and flag change when updateCoins runs, whereas the home button is
 * set anew in each late frame. The buttons open a screen, request an advert or hand over to
 * MenuManager.
 */
#include "shell/header_menu_listener.h"

#include "engine/scene/scene.h"
#include "services/adverts.h"
#include "shell/instantiate_menu_manager.h"
#include "shell/menu_manager.h"
#include "shell/menu_screens.h"
#include "shell/store_menu_listener.h"
#include "state/controller_script.h"
#include "state/game_constants.h"
#include "state/scene_names.h"
#include "state/sprite_paths.h"
#include "state/tags.h"
#include "state/template_paths.h"

namespace {

using MenuState = MenuManager::MenuState;

// Both states count as home, so the home button neither shows nor acts in them.
bool isAtHome() {
    return MenuManager::state == MenuState::MAIN_MENU || MenuManager::state == MenuState::PLAYER_POSTCUSTOM_MENU;
}

bool isInMenuScene() {
    return engine::currentScene() == scenes::kMainMenu;
}

}  // namespace

void HeaderMenuListener::refresh() {
    if (const auto header = engine::findByTag<HeaderMenuListener>(tags::kHeader)) header->updateCoins();
}

void HeaderMenuListener::openIfMissing() {
    if (!engine::findByTag(tags::kHeader)) engine::open(templates::kHeader);
}

void HeaderMenuListener::onStart() {
    updateCoins();
    for (const auto& button : menuSceneButtons) button->setActive(isInMenuScene());
}

void HeaderMenuListener::onLateFrame() {
    // The test groups as "at home, or outside the menu scene". Polling here means that code which
    // changes MenuManager::state need not tell the bar.
    isAtHome() || !isInMenuScene() ? disableHomeButton() : enableHomeButton();
}

void HeaderMenuListener::updateCoins() {
    coinsLabel->setNumber(GameConstants::getCoins());
    // Runs first, so that the name and the flag below follow the stored selection.
    GameConstants::loadMySelectedTeam();
    playerName->setLiteral(ControllerScript::team1Name);
    flag->setSprite(sprites::flag(ControllerScript::team1Name));
}

void HeaderMenuListener::addCoinsButtonClicked() {
    if (!engine::findByTag(tags::kStoreMenu)) StoreMenuListener::open(StoreMenuListener::StoreMenuState::SELF_BUY);
}

void HeaderMenuListener::ShowRewardVideo() {
    adverts::requestRewardedVideo(GameConstants::AdRewardStates::Header);
}

void HeaderMenuListener::EarnCoinsMenu() {
    closeFullScreens();
    engine::open(templates::kEarnCoins);
    // This state has no case in MenuManager::onStart, so if it still holds when the menu scene
    // loads, openFallback picks the screen.
    MenuManager::state = MenuState::EARN_COINS_MENU;
}

void HeaderMenuListener::settingsButtonClicked() {
    if (!engine::findByTag(tags::kSettingsMenu)) InstantiateMenuManager::open(&InstantiateMenuManager::settingMenu);
}

void HeaderMenuListener::homeButtonClicked() {
    if (!isAtHome()) MenuManager::returnHome();
}

void HeaderMenuListener::EditPlayerButtonClicked() {
    // Set even if the screen is already open, since the early return comes after it.
    MenuManager::subState = MenuManager::SubMenuState::MAIN_MENU;
    if (engine::findByTag(tags::kPlayerCustomMenu)) return;
    closeFullScreens();
    engine::open(templates::kPlayerCustomization);
}

void HeaderMenuListener::updateProfileButtonClicked() {
    engine::open(templates::kProfile);
}

void HeaderMenuListener::edittingMyName() {
    saveName->setSprite(sprites::kNameBeingEdited);
}

void HeaderMenuListener::UpdateMyName() {
    GameConstants::setPlayerName(playerName->text());
    saveName->setSprite(sprites::kNameStored);
}

void HeaderMenuListener::moreGamesButtonClicked() {
    adverts::request(AdConstants::States::OnMoreGames);
}
