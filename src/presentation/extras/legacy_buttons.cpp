#include "presentation/extras/legacy_buttons.h"

#include "engine/clock.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "shell/sound_effect_manager.h"
#include "state/scene_names.h"

void PauseResumeHUD::clicked() {
    bPaused = !bPaused;
    sprite->setSprite(bPaused ? continueSprite : pauseSprite);
    engine::setTimeScale(bPaused ? 0 : 1);
}

engine::Routine SceneButton::LoadScene(std::string_view name, float delaySeconds) {
    co_await engine::seconds(delaySeconds);
    engine::loadScene(name);
}

void HomeButtonHUD::clicked() {
    engine::setTimeScale(1);
    run(LoadScene(scenes::kMainMenuAlias, 1));
}

void PlayMatchHUD::clicked() {
    engine::prefs::setString("KindCompetition", "Friendly");
    run(LoadScene(scenes::kMatch, 0.1f));
}

void PlayEventButtonSound::onEnable() {
    SoundEffectManager::playEventSound();
}
