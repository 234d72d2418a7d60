/*
 * Plays music and effects through the one surviving instance, which the static calls reach by
 * mInstance. Callers name a source or clip by member pointer, so one helper serves a whole group
 * of sounds.
 */
#include "shell/sound_effect_manager.h"

#include "shell/instantiate_menu_manager.h"
#include "state/controller_script.h"
#include "state/game_constants.h"

void SoundEffectManager::onStart() {
    // A later copy removes itself and leaves mInstance alone; the loading menu thus opens only for
    // the first.
    if (mInstance) {
        object().destroy();
    } else {
        mInstance = this;
        object().keepAcrossScenes();
        InstantiateMenuManager::open(&InstantiateMenuManager::loadingMenu);
    }
    Starter();
}

void SoundEffectManager::Starter() {
    GameConstants::loadAllPlayerGymValues();
}

void SoundEffectManager::playLong(Source SoundEffectManager::*source) {
    // The menu music is itself the source tested, so asking for it again does not restart it.
    if (mInstance && ControllerScript::isSoundOn() && !mInstance->menuSound->isPlaying()) (*mInstance.*source)->play();
}

void SoundEffectManager::stop(Source SoundEffectManager::*source) {
    // Ignores the sound setting, so a source can be stopped after sound is switched off.
    if (mInstance) (*mInstance.*source)->stop();
}

void SoundEffectManager::playAlways(engine::AudioClipRef SoundEffectManager::*clip) {
    if (mInstance && ControllerScript::isSoundOn()) mInstance->effectsSource->playOneShot(*mInstance.*clip);
}

void SoundEffectManager::playIfQuiet(engine::AudioClipRef SoundEffectManager::*clip) {
    // The sound setting is checked in playAlways.
    if (mInstance && !mInstance->effectsSource->isPlaying()) playAlways(clip);
}
