/*
 * Applies and stores a language by its index in GameConstants::lang, then moves the mark to it.
 */
#include "shell/language_menu_listeners.h"

#include "engine/storage/preferences.h"
#include "engine/ui/localisation.h"
#include "shell/menu_manager.h"
#include "shell/setting_changes.h"
#include "state/game_constants.h"

void LanguageMenuListeners::onStart() {
    // If the menu scene loads again in this state, MenuManager::onStart reopens this screen.
    MenuManager::state = MenuManager::MenuState::LANGUAGE_MENU;
    markChosen();
}

void LanguageMenuListeners::choose(int index) {
    selectLanguage(index);
    GameConstants::saveMyLanguage(index);
    engine::prefs::save();
    markChosen();
}

void LanguageMenuListeners::markChosen() {
    // There must not be more marks than entries in GameConstants::lang, as both are read with the
    // same index.
    for (std::size_t i = 0; i < marks.size(); ++i) marks[i]->setActive(GameConstants::lang[i] == engine::language());
}

void LanguageMenuListeners::BackBtn() {
    MenuManager::returnHome();
}
