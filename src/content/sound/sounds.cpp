/*
 * Makes every sound by calculation. Callers go through sound(), which keeps one clip for each
 * Sound and builds it on the first request from recipeOf(). A recipe is a length and a function
 * that mixes thumps, hisses, horns and noise into the samples. The finished mix is then normalised
 * to kPeak, so loudness figures count only in relation to others in the same recipe.
 */
#include "content/sound/sounds.h"

#include <array>

#include "content/sound/music.h"
#include "content/sound/synth.h"

namespace content {
namespace {

using namespace synth;

constexpr float kPeak = 0.85f;

/// Many throats at once: noise around the pitches of an open vowel, each band wavering on its own.
void addCrowd(Samples& clip, float start, float length, float excitement, const std::function<float(float)>& loudness) {
    constexpr std::pair<float, float> kBands[] = {{260, 0.7f}, {520, 1}, {850, 0.8f}, {1350, 0.4f}, {2500, 0.12f}};
    for (const auto& [pitch, share] : kBands) {
        // Excitement shifts the noise alone: at 1.25 the band at 520 moves to 650, while its
        // wavering still goes by 520. The last argument differs by band and start, such as 260 and
        // 310 for the lowest band at 0 and 5 seconds.
        Noise noise(pitch * excitement, 3, static_cast<int>(pitch + start * 10));
        addVoice(clip, start, length, [&, pitch = pitch, share = share](float t) {
            // The wavering stays between 0.8 and 1.2. Its speed and starting point both depend on
            // the pitch, so the bands do not swell together.
            return noise() * share * loudness(t) * (1 + 0.2f * sine(t * pitch / 1900 + pitch / 700));
        });
    }
}

void addApplause(Samples& clip, float start, float length, int claps, float loudness) {
    engine::Random random(claps);
    for (int clap = 0; clap < claps; ++clap) {
        // Claps fall at random over the whole length, and swell() makes those near either end
        // quieter.
        const float t = random.real(0, length);
        addHiss(clip, start + t, random.real(1100, 2800), 0.007f,
                loudness * random.real(0.3f, 1) * swell(t, 0.3f, length / 2, length));
    }
}

// The clip lasts 10 seconds and the stretches cover 0 to 6 and 5 to 11, so each overlap lasts one
// second. The square root keeps the level even there: halfway, 0.5 becomes 0.71, and two unrelated
// noises at 0.71 carry the power of one at full strength.
void crowdAmbience(Samples& clip) {
    // Two stretches that fade into each other, the second across the seam.
    for (const float start : {0.0f, 5.0f})
        addCrowd(clip, start, 6, 1, [](float t) { return std::sqrt(swell(t, 1, 1, 6)); });
    addApplause(clip, 1, 3, 70, 0.9f);
    for (const float beat : {6.0f, 6.5f, 7.0f, 7.25f, 7.5f}) addThump(clip, beat, 130, 75, 0.07f, 0.9f);
}

// Eight beats of 0.4 seconds make 3.2, the length given in recipeOf(), so the loop stays on the
// beat. Claps fall halfway between beats and leave out every fourth.
void finalMinutes(Samples& clip) {
    for (int beat = 0; beat < 8; ++beat) {
        addThump(clip, beat * 0.4f, 140, 62, 0.08f, beat % 2 ? 0.6f : 1);
        if (beat % 4 != 3) addClap(clip, beat * 0.4f + 0.2f, 0.5f);
    }
    addEcho(clip, 0.13f, 0.3f);
}

void goalRoar(Samples& clip) {
    addCrowd(clip, 0, 6.4f, 1.25f, [](float t) { return swell(t, 0.35f, 4, 6.4f); });
    addApplause(clip, 0.8f, 5.2f, 420, 0.9f);
    for (const float start : {0.7f, 1.2f, 1.7f}) {
        // Two short calls and a long one: only the start at 1.7 passes the test and gets 1.1
        // seconds.
        for (const int note : {58, 65}) addHorn(clip, start, start > 1.5f ? 1.1f : 0.35f, note, 0.3f);
    }
}

void gloves(Samples& clip) {
    addThump(clip, 0, 240, 120, 0.025f, 0.8f);
    addHiss(clip, 0, 1100, 0.018f, 0.7f);
}

void save(Samples& clip) {
    gloves(clip);
    addCrowd(clip, 0.05f, 1, 0.7f, [](float t) { return 0.28f * swell(t, 0.2f, 0.7f, 1); });
}

void whistle(Samples& clip) {
    Noise breath(3000, 6);
    addVoice(clip, 0, 0.55f, [&](float t) {
        // One slow swing drives both effects: it moves the loudness between 0.5 and 1 and bends
        // the phase of the two tones.
        const float pea = sine(34 * t);
        return swell(t, 0.02f, 0.08f, 0.55f) * (0.75f + 0.25f * pea) *
               (sine(2750 * t + 0.55f * pea) + 0.5f * sine(2960 * t + 0.5f * pea) + 0.25f * breath());
    });
}

// Returns a recipe that holds its own copy of the weight. More weight means a lower, longer thump:
// 0 gives 110 and 0.02, 1.5 gives 35 and 0.0725. The weight must stay below 2.2, where the pitch
// would reach zero.
auto kickOfWeight(float weight) {
    return [weight](Samples& clip) {
        addThump(clip, 0, 260, 110 - 50 * weight, 0.02f + 0.035f * weight, 1);
        addHiss(clip, 0, 1500, 0.006f + 0.008f * weight, 0.5f);
    };
}

void addRush(Samples& clip, float pitch, float length, float loudness) {
    Noise air(pitch, 1.5f);
    addVoice(clip, 0, length, [&](float t) { return loudness * air() * swell(t, length / 6, length * 0.8f, length); });
}

void powerKick(Samples& clip) {
    kickOfWeight(1.5f)(clip);
    addRush(clip, 900, 0.5f, 0.3f);
}

void slide(Samples& clip) {
    addRush(clip, 2400, 0.42f, 0.6f);
    addRush(clip, 380, 0.36f, 0.6f);
}

void post(Samples& clip) {
    kickOfWeight(0.2f)(clip);
    // A struck tube rings at pitches that are no multiples of each other.
    for (const float pitch : {412.0f, 1133.0f, 2208.0f, 3571.0f}) {
        // Higher pitches die away sooner: the decay is about 0.2 for 412 and 0.07 for 3571.
        addVoice(clip, 0, 0.78f, [=](float t) { return 0.5f * sine(pitch * t) * decay(t, 4 / std::sqrt(pitch)); });
    }
}

void explosion(Samples& clip) {
    addThump(clip, 0, 140, 36, 0.24f, 1);
    addHiss(clip, 0, 1800, 0.05f, 0.7f);
    // The lower the hiss, the longer it lasts, so the bang turns into a rumble.
    addHiss(clip, 0, 420, 0.16f, 0.8f);
    addHiss(clip, 0.02f, 120, 0.25f, 0.8f);
}

void typewriter(Samples& clip) {
    engine::Random random;
    for (int key = 0; key < 14; ++key) {
        // The random delay is shorter than the 0.08 between keys, so they keep their order. The
        // last one starts by 13 * 0.08 + 0.025 = 1.065 seconds, within the 1.15 of the clip.
        const float start = key * 0.08f + random.real(0, 0.025f);
        addHiss(clip, start, random.real(2600, 4200), 0.005f, random.real(0.5f, 1));
        addThump(clip, start, 700, 320, 0.007f, 0.5f);
    }
}

void click(Samples& clip) {
    addThump(clip, 0, 500, 880, 0.014f, 0.8f);
    addThump(clip, 0.04f, 900, 1320, 0.016f, 0.6f);
}

engine::AudioClip recipeOf(Sound which) {
    switch (which) {
        case Sound::MenuTune: return menuTune();
        case Sound::CrowdAmbience: return {10, crowdAmbience};
        case Sound::FinalMinutes: return {3.2f, finalMinutes};
        case Sound::RoundUp: return roundUpFanfare();
        case Sound::GoalRoar: return {6.5f, goalRoar};
        case Sound::Save: return {1.1f, save};
        case Sound::Whistle: return {0.56f, whistle};
        case Sound::Pass: return {0.18f, kickOfWeight(0.3f)};
        case Sound::Kick: return {0.28f, kickOfWeight(0.9f)};
        case Sound::PowerKick: return {0.52f, powerKick};
        case Sound::BallBounce: return {0.11f, kickOfWeight(0)};
        case Sound::Catch: return {0.14f, gloves};
        case Sound::Slide: return {0.44f, slide};
        case Sound::Post: return {0.8f, post};
        case Sound::Explosion: return {1.3f, explosion};
        case Sound::Typewriter: return {1.15f, typewriter};
        // Click has no case of its own and ends up here.
        default: return {0.14f, click};
    }
}

}  // namespace

// The value indexes the array, so it must be a real sound and not Count. Later calls for the same
// sound share the clip made by the first.
engine::AudioClipRef sound(Sound which) {
    static std::array<engine::AudioClipRef, static_cast<std::size_t>(Sound::Count)> made;
    engine::AudioClipRef& clip = made[static_cast<std::size_t>(which)];
    if (!clip) {
        const engine::AudioClip recipe = recipeOf(which);
        // The recipe is captured by copy, because the clip keeps this function after the local
        // variable is gone. Normalising comes last, as it needs the complete mix.
        clip = std::make_shared<engine::AudioClip>(engine::AudioClip{recipe.seconds, [recipe](Samples& samples) {
                                                                         recipe.synthesise(samples);
                                                                         normalise(samples, kPeak);
                                                                     }});
    }
    return clip;
}

}  // namespace content
