/*
 * Runs the settings pop-up: onCreate shows the stored values, and the buttons change them, partly
 * through the helpers shared with other screens. Match length and sound are passed on at each
 * press, while the chosen language stays in inc until closeButtonClicked saves it. The close
 * button returns to the screen beneath or to the main menu; the team button replaces the full
 * screens with team selection.
 */
#include "shell/settings_menu_listener.h"

#include "services/adverts.h"
#include "services/store_links.h"
#include "shell/alert_dialog_manager.h"
#include "shell/instantiate_menu_manager.h"
#include "shell/menu_screens.h"
#include "shell/scale_in.h"
#include "shell/setting_changes.h"
#include "state/controller_script.h"
#include "state/game_constants.h"
#include "state/sprite_paths.h"

namespace {

/// Returns whether the switch is on now.
bool flipSwitch(engine::Object& button) {
    const auto image = button.getInChildren<engine::Image>();
    // The picture itself holds the state: any sprite other than the "on" one counts as off, so the
    // press turns it on.
    const bool on = image->sprite() != sprites::kSwitchOn;
    image->setSprite(on ? sprites::kSwitchOn : sprites::kSwitchOff);
    return on;
}

}  // namespace

void SettingsMenuListener::onCreate() {
    scaleIn(*body);
    GameConstants::loadMySelectedTeam();
    flag->setSprite(sprites::flag(ControllerScript::team1Name));
    timeLabel->setNumber(ControllerScript::getGamePlayTimeFactor());
    // The close button saves inc even when the language was not touched, so it has to start at the
    // stored one.
    inc = GameConstants::loadMyLanguage();
    selectLanguage(inc);
    showSoundSetting();
    // A layout may lack this button, hence the test before it is removed.
    if (const auto offer = object().findByName("RemoveAds"); offer && !GameConstants::shouldDisplayAds())
        offer->destroy();
}

void SettingsMenuListener::stepLanguage(int step) {
    const int count = std::ssize(GameConstants::lang);
    // Adding count keeps the sum from going negative, where % would give a negative index: with 5
    // languages, a step back from 0 gives (0 - 1 + 5) % 5 = 4.
    inc = (inc + step + count) % count;
    selectLanguage(inc);
}

void SettingsMenuListener::increaseTime() {
    timeLabel->setNumber(stepMatchLength(1));
}

void SettingsMenuListener::decreaseTime() {
    timeLabel->setNumber(stepMatchLength(-1));
}

void SettingsMenuListener::gameSoundOnOff() {
    ControllerScript::toggleSoundOnOff(!ControllerScript::isSoundOn());
    showSoundSetting();
}

void SettingsMenuListener::showSoundSetting() {
    soundButton->setSprite(ControllerScript::isSoundOn() ? sprites::kSoundOn : sprites::kSoundOff);
}

void SettingsMenuListener::closeButtonClicked() {
    GameConstants::saveMyLanguage(inc);
    closeOntoScreenOrMainMenu(object());
}

void SettingsMenuListener::teamSelectionButtonClicked() {
    // The sweep comes before the opening; the other way round it could take the new screen down as
    // well.
    closeFullScreens();
    InstantiateMenuManager::open(&InstantiateMenuManager::teamSelection);
    object().root().destroy();
}

void SettingsMenuListener::showTutorialButton() {
    AlertDialogManager::AlertDialogConfirmButtonClicked.add(*this,
                                                            &SettingsMenuListener::AlertDialogConfirmButtonClicked);
    AlertDialogManager::show("Need more training? tap ok to continue !!!");
}

void SettingsMenuListener::AlertDialogConfirmButtonClicked() {
    ControllerScript::displayTutorial();
}

void SettingsMenuListener::moreGamesButtonClicked() {
    adverts::request(AdConstants::States::OnMoreGames);
}

void SettingsMenuListener::clearAllProgress() {
    // The visible warning is the only memory of the first press. A press while it shows hides it
    // and erases; after cancelReset the next press merely warns again.
    const bool warned = resetWarning->isActive();
    resetWarning->setActive(!warned);
    if (warned) eraseAllProgress();
}

// Buttons are told apart by object name, so renaming one in its template cuts it off here; unknown
// names do nothing.
void SettingsMenuListener::OnClick(engine::Object& button) {
    if (button.name == "RateUsButton") {
        links::openOwnStorePage();
    } else if (button.name == "MusicButton") {
        ControllerScript::toggleSoundOnOff(flipSwitch(button));
        // The press changed only the button's own switch, so the separate sound button has to be
        // brought into line.
        showSoundSetting();
    } else if (button.name == "FacebookShareButton") {
        flipSwitch(button);
    }
}
