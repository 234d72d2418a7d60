/*
 * Builds the clips of a player who stands about: idle loops, a ready bounce, dejection, and single
 * interludes such as stretching, clapping and waving. `atEase` makes each idle loop by varying one
 * base stance, so the idles differ only in base, glance and length. `interlude` starts and ends in
 * plain standing, the default `Stance`, so any of those clips can follow another. Stances repeated
 * in a list are held, because the flow between equal keys stays still.
 */
#include "content/art/clips/motion.h"
#include "state/clip_names.h"

namespace content {
namespace {

constexpr Pair<Foot> kStaggered{{.ahead = 0.09f, .out = 0.15f, .splay = 14}, {.ahead = -0.06f, .out = 0.14f, .splay = 16}};
constexpr Pair<Foot> kApart = both(Foot{.out = 0.19f, .splay = 14});
// The two arms differ by a few degrees, so that the forearms don't lie in exactly the same place.
constexpr Pair<Arm> kFolded{{30, 12, -82, 98}, {40, 12, -80, 104}};
constexpr Arm kBehindBack{-32, 12, -95, 62};

/// Breathes in a stance, shifts the weight and looks about.
Motion atEase(const Stance& base, float glanceDegrees) {
    // `breath` runs from 0 to 1 and `side` from -1 to 1, where 1 is the right. All six stances are
    // worked out before this function returns, so capturing `base` by reference is enough.
    const auto varied = [&](float breath, float side) {
        Stance stance = base;
        stance.shift += {0.022f * side, -0.008f, 0};
        stance.hips.z += 2.5f * side;
        stance.chest += {-2.5f * breath, 0.15f * glanceDegrees * side, -3.5f * side};
        // The head makes up for the trunk: the sideways leans 2.5, -3.5 and 1 add up to 0, so it
        // stays level. With the chest's share, a glance of 20 degrees turns it by about 23.
        stance.head += {1.5f * breath, glanceDegrees * side, side};
        stance.arms.left.out += 2 * breath;
        stance.arms.right.out += 2 * breath;
        return stance;
    };
    // Breath alternates at each stance while the weight goes right and left once, so a cycle holds
    // three breaths: 2 s each in the 6 s idle.
    return cycle({varied(0, 0), varied(1, 0.8f), varied(0, 1), varied(1, 0), varied(0, -0.8f), varied(1, -1)});
}

/// From plain standing through the stances and back.
Motion interlude(const std::vector<Stance>& stances) {
    constexpr float kLead = 0.16f;
    std::vector<Keyframe> keys{{0, {}}};
    for (std::size_t i = 0; i < stances.size(); ++i) {
        // Spreads the stances evenly from 0.16 to 0.84: four fall at 0.16, 0.39, 0.61 and 0.84. At
        // least two are needed, because the division is by one less than their number. Multiplying
        // by the float first keeps the division from being one of whole numbers.
        keys.push_back({kLead + (1 - 2 * kLead) * i / (stances.size() - 1), stances[i]});
    }
    keys.push_back({1, {}});
    return keyed(std::move(keys));
}

Motion onHisToes() {
    const Stance low{.shift = {0.025f, -0.085f, -0.02f}, .hips = {12, 0, 0}, .chest = {6, 0, 0}, .head = {-14, 0, 0},
                     .arms = both(Arm{14, 18, -12, 62}), .feet = both(Foot{.pitch = 4, .out = 0.19f})};
    const Stance high{.shift = {0, -0.02f, -0.01f}, .hips = {10, 0, 0}, .chest = {4, 0, 0}, .head = {-11, 0, 0},
                      .arms = both(Arm{10, 16, -12, 72}), .feet = both(Foot{.pitch = 20, .out = 0.19f})};
    // He goes up on his toes twice in a cycle, coming down on one side and then on the other.
    return cycle({low, high, mirrored(low), high});
}

Motion dejection() {
    const auto headInHands = [](float shake) {
        return Stance{.chest = {8, shake / 3, 0}, .head = {24, shake, 0}, .arms = both(kOnHead)};
    };
    const auto slumped = [](float shake) {
        return Stance{.shift = {0, -0.025f, -0.03f}, .hips = {6, 0, 0}, .chest = {22, 0, 0}, .head = {42, shake, 0},
                      .arms = both(Arm{22, 4, -25, 8})};
    };
    // The second half starts and ends with the head straight, so the changes between hands on the
    // head and slumping happen without a shake in the way.
    return cycle({headInHands(0), headInHands(16), headInHands(-16), headInHands(8), slumped(0), slumped(22),
                  slumped(-22), slumped(0)});
}

void defineRests() {
    const Stance looking{.chest = {0, 14, 0}, .head = {-4, 42, 0}, .arms = both(kOnHip)};
    const Stance bending{.shift = {0.05f, 0, 0}, .chest = {0, 0, 30}, .head = {0, 0, 10},
                         .arms = {kOnHip, {0, 158, 85, 45}}};
    // The turns add up along the trunk: 16, 42 and 15 bring the head about 73 degrees round.
    const Stance twisting{.hips = {0, 16, 0}, .chest = {0, 42, 0}, .head = {0, 15, 0},
                          .arms = both(Arm{55, 55, -65, 115})};
    // Only the right foot is lifted, high enough that it no longer pulls the hips down, and the
    // weight shifts over the left.
    const Stance kneeUp{.shift = {-0.05f, 0, 0}, .chest = {5, 10, 0}, .arms = {{45, 10, -14, 95}, {-35, 10, -14, 80}},
                        .feet = {{}, {0.22f, 0.42f, 30}}};
    const Stance jogging{.shift = {0, -0.05f, 0}, .arms = both(kGuard)};
    const Stance open{.arms = both(kClapOpen)}, shut{.chest = {3, 0, 0}, .arms = both(kClapShut)};
    const Stance waveOut{.chest = {0, 0, 5}, .head = {-5, 0, -6}, .arms = {{}, {12, 108, 85, 22, -80}}};
    const Stance waveIn{.chest = {0, 0, 7}, .head = {-5, 0, -4}, .arms = {{}, {12, 118, 85, 68, -80}}};
    // With forward, mirrored and backward stances after it, this takes the head round in a circle:
    // left, front, right, back and left again.
    const Stance neck{.head = {8, 0, 26}, .arms = both(kOnHip)};
    const Stance folded{.chest = {-5, 0, 0}, .head = {-6, 14, 0}, .arms = kFolded};
    // Entries pair up by position with the names in `clips::kRests`, so there must be at least as
    // many here as there. The clapping list alternates open and shut for six claps, about 0.22 s
    // from one stance to the next.
    const Motion rests[] = {
        interlude({looking, looking, mirrored(looking), mirrored(looking)}),
        interlude({bending, bending, {.arms = both(kOnHip)}, mirrored(bending), mirrored(bending)}),
        interlude({twisting, mirrored(twisting), twisting, mirrored(twisting)}),
        interlude({jogging, kneeUp, jogging, mirrored(kneeUp), jogging, kneeUp, jogging, mirrored(kneeUp), jogging}),
        interlude({open, shut, open, shut, open, shut, open, shut, open, shut, open, shut}),
        interlude({waveOut, waveIn, waveOut, waveIn, waveOut, waveIn, waveOut}),
        interlude({neck, {.head = {28, 0, 0}, .arms = both(kOnHip)}, mirrored(neck),
                   {.head = {-24, 0, 0}, .arms = both(kOnHip)}, neck}),
        interlude({folded, folded, {.chest = {-5, 0, 0}, .head = {-6, -14, 0}, .arms = kFolded}}),
    };
    // They all last 3.6 s, so the way in and the way out take about 0.58 s each, however many
    // stances lie between.
    for (std::size_t i = 0; i < clips::kRests.size(); ++i) defineClip(clips::kRests[i], {.seconds = 3.6f}, rests[i]);
}

}  // namespace

void defineStandingClips() {
    // The last number is the glance in degrees: 9 here for a player who mostly looks ahead, up to
    // 26 among the other idles.
    defineLoop(clips::kIdle, 6, atEase({.arms = both(Arm{-2, 11, -22, 20}), .feet = kStaggered}, 9));
    defineLoop(clips::kIdles[0], 5.5f, atEase({.arms = both(kOnHip), .feet = kApart}, 20));
    defineLoop(clips::kIdles[1], 4, atEase({.shift = {0, -0.04f, 0}, .hips = {6, 0, 0}, .head = {-4, 0, 0},
                                            .arms = both(Arm{4, 14, -18, 42}), .feet = kStaggered}, 12));
    defineLoop(clips::kIdles[2], 6.5f, atEase({.arms = {kOnHip, {}}, .feet = kStaggered}, 26));
    defineLoop(clips::kIdles[3], 6, atEase({.chest = {-3, 0, 0}, .arms = both(kBehindBack), .feet = kApart}, 16));
    defineLoop(clips::kReady, 1, onHisToes());
    defineLoop(clips::kDejection, 4.5f, dejection());
    defineRests();
}

}  // namespace content
