#pragma once

#include "engine/audio/audio_clip.h"

namespace engine {

/// The host's loudspeaker. Without one the game runs silent, by the same rules.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    /// Starts a clip as one of the voices of `owner`.
    virtual void play(const void* owner, const AudioClipRef& clip, float volume, bool loops) = 0;
    virtual void stop(const void* owner) = 0;
};

void setAudioOutput(AudioOutput* output);

}  // namespace engine
