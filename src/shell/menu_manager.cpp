/*
 * Chooses the screen to open when the menu scene starts. state and homeWasAskedFor_ are static and
 * outlive the scene change: returnTo sets the state and loads the scene, and onStart in the new
 * scene turns that state into a screen. Code that sets state by itself therefore also decides what
 * the next load shows.
 */
#include "shell/menu_manager.h"

#include <utility>

#include "engine/log.h"
#include "engine/scene/scene.h"
#include "shell/instantiate_menu_manager.h"
#include "state/controller_script.h"
#include "state/game_constants.h"
#include "state/tags.h"
#include "state/template_paths.h"

namespace {

using Registry = InstantiateMenuManager;

void openMainMenuOrTeamChoice() {
    // True leads to the main menu, false to the team choice.
    Registry::open(ControllerScript::isPlayingFirstTime() ? &Registry::mainMenu : &Registry::teamSelection);
}

}  // namespace

void MenuManager::returnTo(MenuState screen) {
    state = screen;
    ControllerScript::LoadMainMenuScene();
}

void MenuManager::returnHome() {
    // Must be set before the load, because onStart reads it in the new scene.
    homeWasAskedFor_ = true;
    returnTo(MenuState::MAIN_MENU);
}

void MenuManager::onCreate() {
    ControllerScript::guestTeamName.clear();
}

void MenuManager::onStart() {
    GameConstants::loadMySelectedTeam();
    if (engine::findByTag(tags::kAdverts)) GameConstants::isfirstTime = false;
    // No versus screen survives a scene change, so a squad screen has none to go back to.
    subState = SubMenuState::MAIN_MENU;
    // Cleared whatever the state is, so a request for home affects one load and not a later one.
    const bool homeWasAskedFor = std::exchange(homeWasAskedFor_, false);

    using enum MenuState;
    switch (state) {
        case MAIN_MENU: openFirstScreen(homeWasAskedFor); break;
        case LANGUAGE_MENU: engine::open(templates::kLanguage); break;
        case PLAYER_CUSTOM_MENU: Registry::open(&Registry::teamSelection); break;
        case PLAYER_GYM_MENU: Registry::open(&Registry::gymMenu); break;
        case PLAYER_POSTCUSTOM_MENU: engine::open(templates::kPostCustomization); break;
        // Opens no screen here but moves on to another scene.
        case MAP_MENU: ControllerScript::LoadLevelMenuScene(); break;
        case LEAGUAE_MENU: engine::open(templates::kLeagueTable); break;
        case SUDDEN_DEATH_MENU: Registry::open(&Registry::suddenDeath); break;
        case VERSUS_MENU: Registry::open(&Registry::versusMenu); break;
        case WORLDCUP_MENU:
            engine::open(GameConstants::wcknockoutMatch == 0 ? templates::kWorldCupGroups
                                                             : templates::kWorldCupKnockouts);
            break;
        case WCKNOCKOUTS: engine::open(templates::kWorldCupKnockouts); break;
        case CAREER_MENU: Registry::open(&Registry::mainMenu); break;
        case WORLD_MAP: Registry::open(&Registry::worldMap); break;
        // Takes the states without a case, such as EARN_COINS_MENU, FIGHT_MENU and
        // ACHIEVEMENT_MENU.
        default: openFallback();
    }
}

void MenuManager::openFirstScreen(bool homeWasAskedFor) {
    const int opponent = ControllerScript::team2;
    engine::log("ControllerScript.team2: {}", opponent);
    // With team2 at 4, a plain return opens the gym if isPlayingFirstTime() is true; after
    // returnHome the same values give the main menu.
    const bool callsAtGym = (opponent == 1 || opponent == 4 || opponent == 7) && !homeWasAskedFor;
    if (callsAtGym && ControllerScript::isPlayingFirstTime()) {
        Registry::open(&Registry::gymMenu);
    } else {
        openMainMenuOrTeamChoice();
    }
}

void MenuManager::openFallback() {
    // Either a name or an age is enough to skip the profile screen. With both empty that screen
    // opens and this manager's root is destroyed.
    if (!GameConstants::getPlayerName().empty() || !GameConstants::getPlayerAge().empty())
        return openMainMenuOrTeamChoice();
    engine::open(templates::kProfile);
    object().root().destroy();
}
