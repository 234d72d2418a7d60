/*
 * Switches a menu's panels through one registered holder. The buttons that change panels call
 * logAndSwitch, which logs the click and passes the new state to MenuListineer::instance;
 * changeState records the state and turns panels on or off. Other buttons open a link, flip a flag
 * or only log.
 */
#include "shell/extras/menu_panels.h"

#include "engine/log.h"
#include "engine/scene/scene.h"
#include "services/store_links.h"

namespace {

using enum MenuListineer::States;

/// False when the scene has no holder.
bool logAndSwitch(std::string_view line, MenuListineer::States state) {
    engine::writeLogLine(line);
    // Without a holder the click is only logged, and the result lets playButtonClicked skip
    // loading a scene.
    if (MenuListineer::instance) MenuListineer::instance->changeState(state);
    return bool(MenuListineer::instance);
}

}  // namespace

void MenuListineer::onCreate() {
    // A later holder does not replace one that is still registered.
    if (!instance) instance = this;
}

void MenuListineer::resetMenus() {
    currentState = OnMainMenu;
    for (const auto& panel : {settingPanel, loadingPanel, shopPanel}) panel->setActive(false);
    mainMenuPanel->setActive(true);
}

void MenuListineer::changeState(States myState) {
    currentState = myState;
    switch (myState) {
        // Loading and settings open over whatever is showing; the shop state turns those two off
        // first, and the main menu state resets all four panels.
        case OnLoad: loadingPanel->setActive(true); break;
        case OnMainMenu: resetMenus(); break;
        case OnSetting: settingPanel->setActive(true); break;
        case OnShop:
            settingPanel->setActive(false);
            loadingPanel->setActive(false);
            shopPanel->setActive(true);
            break;
        // Recorded in currentState, with no panel to show.
        case OnRateus: break;
    }
}

void PromotionButtons::freeCoinsButtonClicked() {
    engine::log("freeCoinButtonClicked");
}

void PromotionButtons::moreGamesButtonClicked() {
    engine::log("moreGamesButtonClicked");
}

void MainMenuListineer::playButtonClicked() {
    // Loads the scene that follows the current one in index order, so the play scene must come
    // directly after the menu's.
    if (logAndSwitch("PlayButtonClicked", OnLoad)) engine::loadScene(engine::currentSceneIndex() + 1);
}

void MainMenuListineer::settingButtonClicked() {
    logAndSwitch("SettingButtonClicked", OnSetting);
}

void MainMenuListineer::shopButtonClicked() {
    logAndSwitch("ShopButtonClicked", OnShop);
}

void MainMenuListineer::shareButtonClicked() {
    engine::log("ShareButtonClicked");
    links::openSocialPage();
}

void MainMenuListineer::youtubeChannelButtonClicked() {
    engine::log("YouTubeButtonClicked");
    links::openChannelPage();
}

void MainMenuListineer::rateUsButtonClicked() {
    engine::log("rateUsButtonClicked");
}

void SettingListineer::soundButtonClicked() {
    engine::log("SoundButtonClicked");
    isSoundOn = !isSoundOn;
}

void SettingListineer::closeSettingButtonClicked() {
    logAndSwitch("Close Setting ButTon Clicked", OnMainMenu);
}

void ShopListineer::closeShopButtonClicked() {
    logAndSwitch("Close Shop ButTon Clicked", OnMainMenu);
}
