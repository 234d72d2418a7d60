/*
 * Renders each sound and judges loudness and loop seam from its samples, then checks which sounds
 * SoundEffectManager really starts. For the second part Ear takes the place of the audio output
 * and keeps the clips in the order they were played.
 */
#include "content/sound/sounds.h"

#include "content/scenes/persistent_objects.h"
#include "engine/audio/audio_output.h"
#include "engine/scene/scene.h"
#include "shell/sound_effect_manager.h"
#include "state/controller_script.h"
#include "support/journey.h"

namespace {

using content::Sound;

TEST(Sounds, AreAudibleStayBelowFullScaleAndMeetThemselvesWithoutAClick) {
    for (int index = 0; index < static_cast<int>(Sound::Count); ++index) {
        SCOPED_TRACE(index);
        const engine::Samples samples = content::sound(Sound(index))->render();
        float peak = 0, energy = 0, steepestNearSeam = 0;
        for (const float sample : samples) {
            peak = std::max(peak, std::abs(sample));
            energy += sample * sample;
        }
        EXPECT_LT(peak, 0.95f);
        // The root of the mean square measures loudness over the whole sound, so a single loud
        // peak does not make up for near silence.
        EXPECT_GT(std::sqrt(energy / samples.size()), 0.03f);

        // The steepest step among the last 200 samples sets how far the end may lie from the
        // start. With a steepest step of 0.01 the jump may be 0.017.
        for (std::size_t i = 1; i < 200; ++i)
            steepestNearSeam = std::max(steepestNearSeam, std::abs(samples.end()[-i] - samples.end()[-i - 1]));
        EXPECT_LE(std::abs(samples.front() - samples.back()), 1.5f * steepestNearSeam + 0.002f);
        // Depends on the order of the enumeration: sounds listed after FinalMinutes must also end
        // close to silence.
        if (Sound(index) > Sound::FinalMinutes) {
            EXPECT_NEAR(samples.back(), 0, 0.002f);
        }
    }
}

struct Ear : engine::AudioOutput {
    std::vector<engine::AudioClipRef> heard;

    void play(const void*, const engine::AudioClipRef& clip, float, bool) override { heard.push_back(clip); }
    void stop(const void*) override {}
};

using SoundManager = Journey;

TEST_F(SoundManager, MusicSilencesTheStadiumAndOnlyTheWhistleSoundsOverAnEffect) {
    launch([](Game& game) {
        // Static, because the output keeps a pointer to it after this lambda has returned.
        static Ear ear;
        engine::setAudioOutput(&ear);
        // The persistent objects are added twice, as on a second visit, and the sounds below must
        // still be heard once each.
        for (int visit = 0; visit < 2; ++visit) {
            content::addPersistentObjects();
            game.runFrames(1);
        }
        // Four calls must leave no trace: the repeated tune, the goal during the music, the first
        // skid during the kick, and the last whistle once sound is off.
        SoundEffectManager::playMenuBackgroundSound();
        SoundEffectManager::playMenuBackgroundSound();
        SoundEffectManager::playGoalSound();
        SoundEffectManager::stopMenuBackgroundSound();
        SoundEffectManager::playMatchBackgroundSound();
        SoundEffectManager::playKickSound();
        SoundEffectManager::playSkitSound();
        SoundEffectManager::playWhislteSound();
        game.wait(1);
        SoundEffectManager::playSkitSound();
        ControllerScript::toggleSoundOnOff(false);
        SoundEffectManager::playWhislteSound();

        using content::sound;
        EXPECT_EQ(ear.heard, (std::vector{sound(Sound::MenuTune), sound(Sound::CrowdAmbience), sound(Sound::Kick),
                                          sound(Sound::Whistle), sound(Sound::Slide)}));
    });
}

}  // namespace
