/*
 * Plays the engine's clips through SDL_mixer, one channel per sound. The constructor opens the
 * device and registers this object as the engine's output; play() then renders a clip on first
 * use, keeps the result and notes who owns the channel, so that stop() can find it.
 */
#include "platform/loudspeaker.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <span>

#include "engine/log.h"

namespace platform {
namespace {

constexpr int kBufferSamples = 1024;
constexpr int kAnyChannel = -1;

/// Bends the peaks of the mix, so that even many sounds at once stay below full scale.
void limit(void*, Uint8* stream, int bytes) {
    // Samples up to 0.7 pass unchanged; the rest approach 1. A peak of 1.3 has an excess of 0.6
    // and becomes 0.7 + 0.3 * tanh(2), about 0.99.
    constexpr float kKnee = 0.7f;
    for (float& sample : std::span(reinterpret_cast<float*>(stream), bytes / sizeof(float))) {
        const float excess = std::abs(sample) - kKnee;
        if (excess > 0) sample = std::copysign(kKnee + (1 - kKnee) * std::tanh(excess / (1 - kKnee)), sample);
    }
}

}  // namespace

// `mixed` points into `samples`, so `samples` must come first and stay unchanged while the chunk
// can play. The leading 0 tells the mixer that the buffer isn't its own to free.
struct Loudspeaker::Chunk {
    engine::Samples samples;
    Mix_Chunk mixed{0, reinterpret_cast<Uint8*>(samples.data()), static_cast<Uint32>(samples.size() * sizeof(float)),
                    MIX_MAX_VOLUME};
};

Loudspeaker::Loudspeaker() {
    open_ = Mix_OpenAudioDevice(engine::kSampleRate, AUDIO_F32SYS, 1, kBufferSamples, nullptr, 0) == 0;
    if (!open_) {
        engine::log("no sound: {}", Mix_GetError());
        return;
    }
    Mix_AllocateChannels(kChannels);
    Mix_SetPostMix(limit, nullptr);
    engine::setAudioOutput(this);
}

Loudspeaker::~Loudspeaker() {
    engine::setAudioOutput(nullptr);
    // Closing the mixer ends playback before `chunks_`, which it reads from, is destroyed.
    if (open_) Mix_CloseAudio();
}

void Loudspeaker::play(const void* owner, const engine::AudioClipRef& clip, float volume, bool loops) {
    const int channel = Mix_GroupAvailable(kAnyChannel);
    // With every channel busy the new sound is dropped.
    if (channel < 0) return;
    std::unique_ptr<Chunk>& chunk = chunks_[clip];
    if (!chunk) chunk = std::make_unique<Chunk>(clip->render());
    ownerOfChannel_[channel] = owner;
    Mix_Volume(channel, static_cast<int>(volume * MIX_MAX_VOLUME));
    Mix_PlayChannel(channel, &chunk->mixed, loops ? -1 : 0);
}

void Loudspeaker::stop(const void* owner) {
    constexpr int kFadeMilliseconds = 120;
    for (int channel = 0; channel < kChannels; ++channel) {
        // Owners stay noted after a sound ends, until the channel is used again; fading an idle
        // channel does nothing.
        if (ownerOfChannel_[channel] == owner) Mix_FadeOutChannel(channel, kFadeMilliseconds);
    }
}

void Loudspeaker::setPaused(bool paused) {
    if (open_) paused ? Mix_Pause(kAnyChannel) : Mix_Resume(kAnyChannel);
}

}  // namespace platform
