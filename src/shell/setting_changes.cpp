/*
 * Applies a language by index, cycles the match length, and wipes stored progress before going
 * back to the menu scene.
 */
#include "shell/setting_changes.h"

#include "engine/storage/preferences.h"
#include "engine/ui/localisation.h"
#include "shell/menu_manager.h"
#include "state/controller_script.h"
#include "state/game_constants.h"

void selectLanguage(int index) {
    engine::setLanguage(GameConstants::lang.at(index));
}

int stepMatchLength(int step) {
    int factor = ControllerScript::getGamePlayTimeFactor() + step;
    // From 6, a step up gives 7 and wraps to 1; from 1, a step down gives 0 and wraps to 6.
    if (factor > ControllerScript::kLongestTimeFactor) factor = 1;
    if (factor < 1) factor = ControllerScript::kLongestTimeFactor;
    ControllerScript::setGamePlayTimeFactor(factor);
    return factor;
}

void eraseAllProgress() {
    GameConstants::resetTournaments();
    engine::prefs::eraseAll();
    engine::prefs::save();
    // These loads follow the erasure, so they cannot pick up a preference from before it.
    GameConstants::LoadSuddenDeathTournament();
    selectLanguage(GameConstants::loadMyLanguage());
    MenuManager::returnHome();
}
