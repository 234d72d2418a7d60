/*
 * Builds sounds by adding short, faded voices into one sample buffer. The thump, hiss and horn
 * each hand `addVoice` a waveform, and the clap is three hisses in a row. Voices add to what is
 * there, whereas `addEcho` repeats only what the clip already holds and `normalise` scales the
 * whole, so a voice added after either is left out of it.
 */
#include "content/sound/synth.h"

#include <algorithm>

namespace content::synth {
namespace {

using engine::kSampleRate;

/// A ring has died away after this many of its time constants.
constexpr float kRingsToSilence = 5;

}  // namespace

float swell(float t, float rise, float fall, float length) {
    return std::clamp(std::min(t / rise, (length - t) / fall), 0.0f, 1.0f);
}

void addVoice(Samples& clip, float start, float length, const std::function<float(float)>& wave) {
    const auto first = static_cast<std::size_t>(start * kSampleRate);
    for (int i = 0; i < length * kSampleRate; ++i) {
        const float t = static_cast<float>(i) / kSampleRate;
        // The sum is wrapped by the clip's size, so the clip needs at least one sample.
        clip[(first + i) % clip.size()] += wave(t) * swell(t, 0.001f, 0.008f, length);
    }
}

void normalise(Samples& clip, float peak) {
    const auto [lowest, highest] = std::ranges::minmax(clip);
    // The small floor keeps a silent clip from dividing by zero. Samples from -0.8 to 0.5 with a
    // peak of 0.9 give a gain of 0.9 / 0.8 = 1.125.
    const float gain = peak / std::max({highest, -lowest, 1e-6f});
    for (float& sample : clip) sample *= gain;
}

void addEcho(Samples& clip, float delay, float strength) {
    // Echoes are read from this copy; reading the clip while writing to it would echo the echoes
    // too.
    const Samples dry = clip;
    const auto shift = static_cast<std::size_t>(delay * kSampleRate);
    for (std::size_t i = 0; i < clip.size(); ++i) {
        clip[(i + shift) % clip.size()] += dry[i] * strength;
        clip[(i + 2 * shift) % clip.size()] += dry[i] * strength * strength;
    }
}

// `gain_` is worked out from the two members before it, so it must stay declared after them.
Noise::Noise(float pitch, float sharpness, int seed)
    : random_(seed),
      tuning_(2 * std::sin(engine::kPi * pitch / kSampleRate)),
      damping_(1 / sharpness),
      gain_(std::sqrt(damping_ / tuning_)) {}

float Noise::operator()() {
    // `low_` moves first, and `band_` then uses its new value; both carry over from call to call,
    // so one object serves one run of samples.
    low_ += tuning_ * band_;
    band_ += tuning_ * (random_.real(-1, 1) - low_ - damping_ * band_);
    return band_ * gain_;
}

void addThump(Samples& clip, float start, float fromPitch, float toPitch, float ring, float loudness) {
    addVoice(clip, start, ring * kRingsToSilence,
             [=](float t) { return loudness * decay(t, ring) * sine(glide(t, fromPitch, toPitch, ring / 3)); });
}

void addHiss(Samples& clip, float start, float pitch, float ring, float loudness) {
    // The seed comes from the start and pitch, so a hiss is the same at every rendering, while the
    // three in a clap differ.
    Noise noise(pitch, 1.2f, static_cast<int>(start * 1000 + pitch));
    addVoice(clip, start, ring * kRingsToSilence, [&](float t) { return loudness * decay(t, ring) * noise(); });
}

void addClap(Samples& clip, float start, float loudness) {
    addHiss(clip, start, 1300, 0.006f, loudness);
    addHiss(clip, start + 0.011f, 1500, 0.006f, loudness);
    addHiss(clip, start + 0.022f, 1700, 0.04f, loudness);
}

void addHorn(Samples& clip, float start, float length, int note, float loudness) {
    addVoice(clip, start, length, [=, pitch = pitchOf(note)](float t) {
        // The wavering of the pitch comes in over the first third of a second, so that the note
        // starts steady.
        const float phase = pitch * t + 0.12f * std::min(t * 3, 1.0f) * sine(5.5f * t);
        const float brightness = 0.22f + 0.16f * decay(t, 0.12f);
        return loudness * swell(t, 0.018f, 0.05f, length) * sine(phase + brightness * sine(phase));
    });
}

}  // namespace content::synth
