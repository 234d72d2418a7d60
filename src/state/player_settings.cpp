/*
 * Keeps the player's options and one-time flags as numbers in the preference store, with a
 * constant for each key, and answers ControllerScript's static calls from them. Nothing is cached
 * here: a getter reads the store on each call, and a setter saves at once. The count of matches
 * played is the exception, as it is passed on to GameConstants.
 */
#include "shell/sound_effect_manager.h"
#include "state/controller_script.h"
#include "state/game_constants.h"
#include "state/stored_values.h"

namespace {

constexpr StoredInt kSound{"soundEnabled", 1};
// Clamped on reading as well as on writing, so a stored 0 counts as 1; without the key it is 2.
constexpr StoredInt kMatchLength{"GamePlayTimeCounter", 2, 1, ControllerScript::kLongestTimeFactor};
constexpr StoredInt kTeamChosen{"FirstMatch"};
constexpr StoredInt kSubstitutesVisited{"FirstClick"};
constexpr StoredInt kRated{"isAppRate"};
// The spelling is part of the saved data: under another key the count would start again at 0.
constexpr StoredInt kMatchesWon{"MatchedWon"};

}  // namespace

bool ControllerScript::isSoundOn() {
    return kSound.isSet();
}

void ControllerScript::toggleSoundOnOff(bool shouldSoundEnabled) {
    kSound.setAndSave(shouldSoundEnabled);
    shouldSoundEnabled ? SoundEffectManager::playMenuBackgroundSound() : SoundEffectManager::stopMenuBackgroundSound();
}

int ControllerScript::getGamePlayTimeFactor() {
    return kMatchLength.get();
}

void ControllerScript::setGamePlayTimeFactor(int factor) {
    kMatchLength.setAndSave(factor);
}

// True once playedFirstTime has stored its 1, and false while the key is absent.
bool ControllerScript::isPlayingFirstTime() {
    return kTeamChosen.isSet();
}

void ControllerScript::playedFirstTime() {
    kTeamChosen.setAndSave(1);
}

bool ControllerScript::isClickedFirstTime() {
    return kSubstitutesVisited.isSet();
}

void ControllerScript::clickedFirstTime() {
    kSubstitutesVisited.setAndSave(1);
}

bool ControllerScript::hasUserRatedApp() {
    return kRated.isSet();
}

void ControllerScript::userHasRatedApp() {
    kRated.setAndSave(1);
}

int ControllerScript::totalNumberOfMatchesPlayed() {
    return GameConstants::totalNumberOfMatchesPlayed();
}

void ControllerScript::recordAMatchPlay() {
    GameConstants::recordAMatchPlay();
}

int ControllerScript::totalNumberOfMatchesWon() {
    return kMatchesWon.get();
}

void ControllerScript::recordAMatchWon() {
    kMatchesWon.addAndSave(1);
}
