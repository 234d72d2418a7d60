/*
 * Starts the game modes and opens the other screens from the main menu. onStart first resets the
 * menu state, the sub-state and the game mode, so that nothing from the last match lingers. A mode
 * button then sets its mode and either goes through leaveFor, which opens a template and closes
 * this menu, or loads another scene. MenuManager::state matters beyond this screen, as
 * MenuManager::onStart reads it when the menu scene loads.
 */
#include "shell/main_menu_listener.h"

#include <algorithm>
#include <utility>

#include "career/challenges/core_levels.h"
#include "career/daily_challenge_script.h"
#include "career/game_mode_manager.h"
#include "career/select_enemy_player_script.h"
#include "engine/device/device.h"
#include "engine/frame.h"
#include "engine/log.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "engine/ui/touch_routing.h"
#include "services/adverts.h"
#include "services/store_links.h"
#include "shell/alert_dialog_manager.h"
#include "shell/instantiate_menu_manager.h"
#include "shell/menu_manager.h"
#include "shell/setting_changes.h"
#include "shell/sound_effect_manager.h"
#include "state/controller_script.h"
#include "state/game_constants.h"
#include "state/tags.h"
#include "state/template_paths.h"

namespace {

using enum GameModeManager::GameMode;
using MenuState = MenuManager::MenuState;

// Needs a registry to exist: the paths are read straight from it, without the defaults that
// InstantiateMenuManager::open can use.
const InstantiateMenuManager& registry() {
    return *InstantiateMenuManager::mInstance;
}

bool ownTeamIsClub() {
    return ControllerScript::myRegion == "League";
}

}  // namespace

void MainMenuListener::onStart() {
    adverts::showBanner();
    MenuManager::state = MenuState::MAIN_MENU;
    MenuManager::subState = MenuManager::SubMenuState::MAIN_MENU;
    GameModeManager::mode = NONE;
    SelectEnemyPlayerScript::discardHiddenScreen();
    GameConstants::loadMySelectedTeam();
    requestOpeningAdvert();
    SoundEffectManager::playMenuBackgroundSound();
    if (CoreLevels::instance) CoreLevels::instance->resetValues();
}

void MainMenuListener::requestOpeningAdvert() {
    // Comes before the exchange, so the first-time flag is not used up while there is no adverts
    // object.
    if (!engine::findByTag(tags::kAdverts)) return;
    adverts::request(std::exchange(AdConstants::isfirstTime, false) ? AdConstants::States::OnBecomeActive
                                                                    : AdConstants::States::OnMainMenu);
}

void MainMenuListener::onFrame() {
    // A press that closes a dialog over the menu, or the screen before it, must not also ask to leave the game.
    if (engine::wasKeyPressed(engine::Key::Escape)) {
        // The press decides and the release acts. The flag is true if at least one reachable
        // control sits under this menu's root; when a dialog holds the controls it stays false, so
        // the release does nothing even if the dialog has closed by then.
        backKeyIsOurs_ = std::ranges::any_of(engine::reachableControls(), [this](const auto& control) {
            return &control->object().root() == &object().root();
        });
    }
    if (engine::wasKeyReleased(engine::Key::Escape) && std::exchange(backKeyIsOurs_, false))
        adverts::backButtonClicked();
}

void MainMenuListener::leaveFor(std::string_view templatePath) {
    engine::open(templatePath);
    close();
}

void MainMenuListener::quickButtonClicked() {
    // Set before the versus screen opens, so that the mode is in place when that screen is
    // created.
    GameModeManager::mode = QUICK_MATCH;
    leaveFor(registry().versusMenu);
}

void MainMenuListener::KnockOutButtonClicked() {
    if (!ownTeamIsClub())
        return AlertDialogManager::show("Select league teams from team selection button to play league");
    // Qualified, since the plain name would call this method again.
    CompetitionEntry::KnockOutButtonClicked();
}

void MainMenuListener::LeagueButtonClicked() {
    GameConstants::leaguaeUnlock(1);
    openLeague();
}

void MainMenuListener::mapButtonClicked() {
    // The reverse of the knockout's check: a region of "League" is turned away here and required
    // there.
    if (ownTeamIsClub())
        return AlertDialogManager::show("Select international teams from team selection button to play challenge mode");
    GameModeManager::mode = WORLDMAP;
    leaveFor(registry().worldMap);
}

void MainMenuListener::loadMapScene() {
    ControllerScript::isTorunament = false;
    // With this state, a later load of the menu scene goes straight on to the level menu scene, by
    // way of MenuManager::onStart.
    MenuManager::state = MenuState::MAP_MENU;
    GameModeManager::mode = MAP;
    ControllerScript::LoadLevelMenuScene();
    close();
}

void MainMenuListener::dailyChallenge() {
    daily->playDailyChallengeButton();
    ControllerScript::isTorunament = false;
    MenuManager::state = MenuState::FIGHT_MENU;
    GameModeManager::mode = DAILY_CHALLENGE;
    leaveFor(registry().versusMenu);
}

void MainMenuListener::tutorialButtonClicked() {
    GameModeManager::mode = TRAINING;
    // Without a team, the menu gives way to the customization screen. The mode is already TRAINING
    // by then, though no training scene has been loaded.
    if (ControllerScript::team1Name.empty()) return leaveFor(templates::kPlayerCustomization);
    ControllerScript::LoadTrainingScene();
}

void MainMenuListener::teamSelectionButtonClicked() {
    leaveFor(registry().teamSelection);
}

void MainMenuListener::settingsButtonClicked() {
    leaveFor(registry().settingMenu);
}

void MainMenuListener::PlayerGymButtonClicked() {
    MenuManager::subState = MenuManager::SubMenuState::MAIN_MENU;
    leaveFor(registry().gymMenu);
}

void MainMenuListener::playerProgressButtonClicked() {
    leaveFor(registry().playerAchievement);
}

void MainMenuListener::OpenPlayerAchievementMenu() {
    leaveFor(registry().playerAchievement);
    // Apart from this state, the same as playerProgressButtonClicked. MenuManager::onStart has no
    // case for it and would use openFallback.
    MenuManager::state = MenuState::ACHIEVEMENT_MENU;
}

void MainMenuListener::languageButtonClicked() {
    leaveFor(templates::kLanguage);
}

void MainMenuListener::doRateMe() {
    engine::open(templates::kRateUs);
}

void MainMenuListener::RateUsButtonClicked() {
    links::openOwnStorePage();
}

void MainMenuListener::moreGamesButtonClicked() {
    engine::log("moreGamesButtonClicked");
    MoreGamesButtonClicked();
}

void MainMenuListener::MoreGamesButtonClicked() {
    adverts::request(AdConstants::States::OnMoreGames);
}

void MainMenuListener::youtubeChannelButtonClicked() {
    links::openChannelPage();
}

void MainMenuListener::FacebookButtonClicked() {
    OpenFacebookPage();
}

void MainMenuListener::OpenFacebookPage() {
    checkPackageAppIsPresent("com.facebook.katana") ? links::openSocialAppProfile() : links::openSocialPage();
}

bool MainMenuListener::checkPackageAppIsPresent(std::string_view package) {
    // Compares whole package names, so a part of one does not match.
    return std::ranges::count(engine::device().installedPackages(), package) > 0;
}

void MainMenuListener::exitButton() {
    engine::requestQuit();
}

void MainMenuListener::ClearAllPlayerPreference() {
    engine::prefs::eraseAll();
}

void MainMenuListener::ResetEverything() {
    eraseAllProgress();
}
