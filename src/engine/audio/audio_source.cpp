/*
 * Starts and stops sounds, and works out from their lengths when the source falls silent.
 * `isPlaying` relies on that time alone, so it answers the same with or without a loudspeaker.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <limits>

#include "engine/audio/audio_output.h"
#include "engine/clock.h"
#include "engine/launch.h"

namespace engine {
namespace {

AudioOutput* loudspeaker = nullptr;
const LaunchStep forgetLoudspeaker{StartingValues(loudspeaker)};

}  // namespace

void setAudioOutput(AudioOutput* output) {
    loudspeaker = output;
}

void AudioSource::start(const AudioClipRef& sound, bool looping) {
    if (!sound || !isRunning()) return;
    // A shorter sound never brings the end forward: with one lasting until 12, a one-second sound
    // started at 10 leaves it at 12.
    silentFrom_ = looping ? std::numeric_limits<double>::max() : std::max(silentFrom_, unscaledTime() + sound->seconds);
    if (loudspeaker) loudspeaker->play(this, sound, volume, looping);
}

void AudioSource::play() {
    stop();
    start(clip, loops);
}

void AudioSource::playOneShot(const AudioClipRef& sound) {
    start(sound, false);
}

void AudioSource::stop() {
    if (isPlaying() && loudspeaker) loudspeaker->stop(this);
    silentFrom_ = 0;
}

bool AudioSource::isPlaying() const {
    return unscaledTime() < silentFrom_;
}

}  // namespace engine
