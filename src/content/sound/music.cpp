/*
 * Composes the menu tune and the fanfare. Each is returned as a length in seconds with a function
 * that writes the samples. The tune comes from kBars, where a bar gives its chord and eight melody
 * steps, and separate functions add melody, chords, bass and beat for one bar at a time. The
 * fanfare has a chord table of its own. In both, the place of addEcho() in the order decides which
 * voices are echoed.
 */
#include "content/sound/music.h"

#include <array>

#include "content/sound/synth.h"

namespace content {
namespace {

using namespace synth;

/// An eighth note at 125 beats a minute.
constexpr float kStep = 0.24f;
constexpr int kStepsInBar = 8;
constexpr int kRest = 0;
// Lengthens the note before it. Both marks are no higher than kRest, so addMelody() skips them
// with one comparison, and real notes must be above 0.
constexpr int kHold = -1;

struct Bar {
    int root;
    bool minor;
    std::array<int, kStepsInBar> melody;
};

constexpr int R = kRest, H = kHold;
// clang-format off
constexpr Bar kBars[] = {
    {50, false, {74, H, R, 69, 74, 76, 78, H}},  {43, false, {79, H, 78, 76, H, 74, 71, H}},
    {47, true,  {74, H, R, 71, 74, 76, 78, 81}}, {45, false, {76, H, H, R, 73, 74, 76, R}},
    {50, false, {74, H, R, 69, 74, 76, 78, H}},  {43, false, {79, H, 81, 83, H, 81, 79, H}},
    {45, false, {78, 76, R, 73, 69, H, 76, H}},  {50, false, {74, H, H, H, R, R, 78, 81}},
    {43, false, {83, H, H, 81, H, H, 79, H}},    {45, false, {81, H, H, 76, H, R, 76, 79}},
    {42, true,  {81, H, H, 78, H, H, 73, H}},    {47, true,  {74, H, 76, 78, H, R, 78, 81}},
    {43, false, {83, H, H, 86, H, H, 83, H}},    {52, true,  {79, H, 78, 76, H, 78, 79, H}},
    {45, false, {81, H, R, 81, 79, 78, 76, H}},  {45, false, {73, H, 76, H, 69, H, R, R}},
};
// clang-format on

void addPluck(Samples& clip, float start, int note, float ring, float loudness) {
    addVoice(clip, start, ring * 3, [=, pitch = pitchOf(note)](float t) {
        // The fading also scales the wobble at twice the pitch, so a note starts bright and ends
        // close to a plain sine.
        const float fading = decay(t, ring);
        return loudness * fading * sine(pitch * t + 0.2f * fading * sine(2 * pitch * t));
    });
}

void addMelody(Samples& clip, const Bar& bar, float start) {
    for (int step = 0; step < kStepsInBar; ++step) {
        // Holds are taken up by the note before them. The search stops at the end of the bar, so a
        // hold on the first step or after a rest stays silent.
        if (bar.melody[step] <= kRest) continue;
        int length = 1;
        while (step + length < kStepsInBar && bar.melody[step + length] == kHold) ++length;
        // The first note of the tune has one hold, so its length is 2 and the horn sounds for 2 *
        // 0.24 * 0.92 = 0.44 seconds, just short of the next step. The horn plays an octave below
        // the pluck.
        addHorn(clip, start + step * kStep, length * kStep * 0.92f, bar.melody[step] - 12, 0.24f);
        addPluck(clip, start + step * kStep, bar.melody[step], 0.11f, 0.17f);
    }
}

void addChords(Samples& clip, const Bar& bar, float start) {
    for (const float step : {1.0f, 2.5f, 5.0f, 6.5f}) {
        // Root, third and fifth, an octave up; only the third depends on minor. A major bar on 50
        // gives 62, 66 and 69.
        for (const int interval : {12, bar.minor ? 15 : 16, 19})
            addPluck(clip, start + step * kStep, bar.root + interval, 0.06f, 0.1f);
    }
}

void addBass(Samples& clip, const Bar& bar, float start) {
    // Steps with semitones above the low root. Root 50 gives 38, 45, 38, 50 and 45; fifths and
    // octaves suit major and minor alike.
    constexpr std::pair<int, int> kStepsAndIntervals[] = {{0, 0}, {3, 7}, {4, 0}, {6, 12}, {7, 7}};
    for (const auto& [step, interval] : kStepsAndIntervals)
        addPluck(clip, start + step * kStep, bar.root - 12 + interval, 0.14f, 0.42f);
}

void addBeat(Samples& clip, float start, bool withFill) {
    for (int step = 0; step < kStepsInBar; ++step) {
        const float time = start + step * kStep;
        if (step % 2 == 0) addThump(clip, time, 150, 48, 0.06f, 0.6f);
        if (step % 4 == 2) addClap(clip, time, 0.3f);
        addHiss(clip, time, 6500, step % 2 ? 0.025f : 0.008f, 0.08f);
        // The fill puts two drums on each of the last two steps, falling through 180, 160, 140 and
        // 120.
        if (!withFill || step < 6) continue;
        for (const float half : {0.0f, 0.5f})
            addThump(clip, time + half * kStep, 300, 420 - 40 * (step + half), 0.04f, 0.3f);
    }
}

void composeMenuTune(Samples& clip) {
    // The bar's index comes from its address, so the loops must take bars by reference; a copy
    // would give a wrong start. The third bar starts at 2 * 8 * 0.24 = 3.84 seconds.
    const auto startOf = [](const Bar& bar) { return (&bar - kBars) * kStepsInBar * kStep; };
    for (const Bar& bar : kBars) {
        addMelody(clip, bar, startOf(bar));
        addChords(clip, bar, startOf(bar));
    }
    // Placed between the two loops so that melody and chords are echoed, while bass and beat stay
    // dry.
    addEcho(clip, 1.5f * kStep, 0.2f);
    for (const Bar& bar : kBars) {
        addBass(clip, bar, startOf(bar));
        addBeat(clip, startOf(bar), (&bar - kBars) % 4 == 3);
    }
}

void composeFanfare(Samples& clip) {
    struct Chord {
        float start, length;
        std::array<int, 3> notes;
    };
    constexpr Chord kChords[] = {{0.35f, 0.16f, {57, 62, 66}},
                                 {0.55f, 0.16f, {57, 62, 66}},
                                 {0.75f, 0.36f, {59, 62, 67}},
                                 {1.15f, 0.36f, {61, 64, 69}},
                                 {1.55f, 1.1f, {62, 66, 74}}};
    for (const Chord& chord : kChords) {
        for (const int note : chord.notes) addHorn(clip, chord.start, chord.length, note, 0.3f);
        addThump(clip, chord.start, 160, 70, 0.08f, 0.5f);
    }
    addHiss(clip, 1.55f, 5500, 0.25f, 0.14f);
    addEcho(clip, 0.17f, 0.25f);
}

}  // namespace

engine::AudioClip menuTune() {
    // 16 * 8 * 0.24 = 30.72 seconds, exactly the length of the bars, so the loop keeps time.
    return {std::size(kBars) * kStepsInBar * kStep, composeMenuTune};
}

engine::AudioClip roundUpFanfare() {
    // The last chord ends at 1.55 + 1.1 = 2.65 seconds, which leaves room for its echo.
    return {3.3f, composeFanfare};
}

}  // namespace content
