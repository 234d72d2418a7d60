/*
 * Keeps the single challenge table and the counters of the current match. `levelsArray` is a
 * working copy that a match may change, and `set_` points to the constant rows it came from, so
 * that `resetValues` can restore a row.
 */
#include "career/challenges/core_levels.h"

#include <algorithm>

#include "engine/scene/scene.h"
#include "state/controller_script.h"
#include "state/game_constants.h"

namespace {

int currentRow() {
    // With 13 rows, an index of 20 gives row 12 and -1 gives row 0.
    return std::clamp(ControllerScript::team2, 0, static_cast<int>(CoreLevels::levelsArray.size()) - 1);
}

}  // namespace

void CoreLevels::ensureInstance() {
    if (instance) return;
    engine::Object& object = engine::spawn("CoreLevels");
    object.keepAcrossScenes();
    // While a scene is being wired the created hook waits, and others may ask for the instance before it runs.
    instance = object.add<CoreLevels>();
    SetLevelValues();
}

LevelManager::Level& CoreLevels::currentLevel() {
    return levelsArray[currentRow()];
}

void CoreLevels::SetLevelValues() {
    const std::string_view continent = GameConstants::selectedContinent;
    const bool playsSetA = continent == "America" || continent == "Oceania" || continent == "Europe";
    set_ = playsSetA ? &challenges::kSetA : &challenges::kSetB;
    levelsArray = *set_;
}

void CoreLevels::resetValues() {
    cancelCalls();
    goals = passPerGoals = 0;
    timeMatch = 0;
    checkForChallangeComplete = true;
    // Undoes what a win wrote into the row, `isHalf` and `levelUnlocked`.
    currentLevel() = (*set_)[currentRow()];
}

void CoreLevels::restartMatch() {
    // Must precede the load, so that the new match starts from a fresh row.
    resetValues();
    ControllerScript::LoadGamePlayScene();
}

void CoreLevels::AlertDialogConfirmButtonClicked() {
    GameConstants::SuddenDeathQuitAndResetStaticVariables();
}
