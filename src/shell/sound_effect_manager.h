#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/behaviour.h"

/// Plays the game's sounds. The first copy lives for the whole run; before it starts, and while sound is switched off,
/// the play calls are silent.
class SoundEffectManager : public engine::Behaviour {
public:
    static inline engine::Handle<SoundEffectManager> mInstance;
    static engine::Handle<SoundEffectManager> instance() { return mInstance; }

    using Source = engine::Handle<engine::AudioSource>;
    Source menuSound, roundUpSound, matchBgSound, goalCelebrationSound, finalTimeSound;
    /// Plays all of the clips below.
    Source effectsSource;
    engine::AudioClipRef goodSave, whislteSound, passSound, typeWriterSound, kickSound, kick2, skitSound, metalSound,
        deathSound, eventSound;

    // None of these begins while the menu music plays.
    static void playMenuBackgroundSound() { playLong(&SoundEffectManager::menuSound); }
    static void playRoundUpSound() { playLong(&SoundEffectManager::roundUpSound); }
    static void playMatchBackgroundSound() { playLong(&SoundEffectManager::matchBgSound); }
    static void playGoalSound() { playLong(&SoundEffectManager::goalCelebrationSound); }
    static void playFinalTimeSound() { playLong(&SoundEffectManager::finalTimeSound); }

    static void stopMenuBackgroundSound() { stop(&SoundEffectManager::menuSound); }
    static void stopMatchBackgroundSound() { stop(&SoundEffectManager::matchBgSound); }
    static void stopGoalSound() { stop(&SoundEffectManager::goalCelebrationSound); }
    static void stopFinalTimeSound() { stop(&SoundEffectManager::finalTimeSound); }

    // These sound over anything.
    static void playWhislteSound() { playAlways(&SoundEffectManager::whislteSound); }
    static void goodSaveSound() { playAlways(&SoundEffectManager::goodSave); }

    // These are dropped while another effect plays.
    static void playKickSound() { playIfQuiet(&SoundEffectManager::kickSound); }
    static void playPowerKickSound() { playIfQuiet(&SoundEffectManager::kick2); }
    static void playPassSound() { playIfQuiet(&SoundEffectManager::passSound); }
    static void playTypeWriterSound() { playIfQuiet(&SoundEffectManager::typeWriterSound); }
    static void playDeathSound() { playIfQuiet(&SoundEffectManager::deathSound); }
    static void playEventSound() { playIfQuiet(&SoundEffectManager::eventSound); }
    static void playSkitSound() { playIfQuiet(&SoundEffectManager::skitSound); }
    static void playMetalSound() { playIfQuiet(&SoundEffectManager::metalSound); }

    static void Starter();

private:
    void onStart() override;

    static void playLong(Source SoundEffectManager::*source);
    static void stop(Source SoundEffectManager::*source);
    static void playAlways(engine::AudioClipRef SoundEffectManager::*clip);
    static void playIfQuiet(engine::AudioClipRef SoundEffectManager::*clip);
};
