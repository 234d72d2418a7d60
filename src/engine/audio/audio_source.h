#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays sounds, in unscaled time, for as long as it runs.
class AudioSource : public Component {
public:
    explicit AudioSource(AudioClipRef sound = nullptr, float loudness = 1, bool looping = false)
        : clip(std::move(sound)), volume(loudness), loops(looping) {}

    AudioClipRef clip;
    float volume;
    bool loops;

    /// Plays `clip` from its beginning.
    void play();
    /// Plays a clip once, over whatever is playing.
    void playOneShot(const AudioClipRef& sound);
    void stop();
    /// One-shots count too.
    bool isPlaying() const;

private:
    void onDisable() override { stop(); }
    void start(const AudioClipRef& sound, bool looping);

    double silentFrom_ = 0;
};

}  // namespace engine
