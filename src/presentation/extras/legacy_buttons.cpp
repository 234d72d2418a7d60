/*
 * Handlers that drive the global time scale, a change of scene and a sound.
 */
#include "presentation/extras/legacy_buttons.h"

#include "engine/clock.h"
#include "shell/sound_effect_manager.h"
#include "state/scene_names.h"

void PauseResumeHUD::clicked() {
    bPaused = !bPaused;
    sprite->setSprite(bPaused ? continueSprite : pauseSprite);
    engine::setTimeScale(bPaused ? 0 : 1);
}

void HomeButtonHUD::clicked() {
    // Undoes a pause first, as the time scale is not this button's own.
    engine::setTimeScale(1);
    run(LoadScene(scenes::kMainMenuAlias, 1));
}

void PlayEventButtonSound::onEnable() {
    SoundEffectManager::playEventSound();
}
