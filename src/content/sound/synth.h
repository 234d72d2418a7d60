#pragma once

#include <cmath>
#include <functional>

#include "engine/audio/audio_clip.h"
#include "engine/geometry.h"
#include "engine/random.h"

/// The building blocks of the game's sounds. Times are in seconds and pitches in hertz.
namespace content::synth {

using engine::Samples;

/// Adds `wave(t)`, for t from 0 to `length`, at time `start`, with its ends faded so that they do not click.
/// What runs past the end of the clip comes in again at its beginning, which closes a loop.
void addVoice(Samples& clip, float start, float length, const std::function<float(float t)>& wave);

/// Makes the loudest sample that loud.
void normalise(Samples& clip, float peak);
/// Adds echoes, which wrap round like voices.
void addEcho(Samples& clip, float delay, float strength);

/// Of a phase in turns.
inline float sine(float turns) {
    return std::sin(2 * engine::kPi * (turns - std::floor(turns)));
}
/// Falls from 1 to about a third in `time`.
inline float decay(float t, float time) {
    return std::exp(-t / time);
}
/// Rises from 0 to 1 in `rise`, and falls back during the last `fall` of `length`.
float swell(float t, float rise, float fall, float length);
/// The phase of a pitch that slides from `from` to `to` with that time constant.
inline float glide(float t, float from, float to, float time) {
    return to * t + (from - to) * time * (1 - decay(t, time));
}
/// Of a note number, where 69 is the A of 440 Hz.
inline float pitchOf(int note) {
    return 440 * std::exp2((note - 69) / 12.0f);
}

/// Noise around one pitch, a sample each call. A higher `sharpness` narrows the band.
class Noise {
public:
    Noise(float pitch, float sharpness, int seed = 1);
    float operator()();

private:
    engine::Random random_;
    float tuning_, damping_, gain_;
    float low_ = 0, band_ = 0;
};

/// A drum or a ball: a tone that drops in pitch as it dies away.
void addThump(Samples& clip, float start, float fromPitch, float toPitch, float ring, float loudness);
/// A burst of noise that dies away.
void addHiss(Samples& clip, float start, float pitch, float ring, float loudness);
void addClap(Samples& clip, float start, float loudness);
void addHorn(Samples& clip, float start, float length, int note, float loudness);

}  // namespace content::synth
