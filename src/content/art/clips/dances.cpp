/*
 * Builds three looping dances from a few hand-set stances each and registers them under the dance
 * clip names. Each builder describes one side, lets `mirrored` supply the other, and hands the
 * list to `cycle`, which spaces the stances evenly and closes the loop. The length given in beats
 * therefore also sets how long each stance lasts.
 */
#include "content/art/clips/motion.h"
#include "state/clip_names.h"

namespace content {
namespace {

constexpr float kBeatSeconds = 0.48f;
constexpr Pair<Foot> kApart = both(Foot{.out = 0.2f, .splay = 12});

/// Both arms sweep from side to side overhead.
Motion sway() {
    const Stance over{.shift = {0.11f, -0.02f, 0}, .hips = {0, 0, 8}, .chest = {0, 0, -26}, .head = {-6, 0, -6},
                      .arms = {{10, 176, 85, 22}, {10, 128, 85, 8}}, .feet = {{0, 0, 32, 0.2f, 12}, kApart.right}};
    const Stance dip{.shift = {0, -0.13f, 0}, .arms = both(Arm{10, 140, 85, 45}), .feet = kApart};
    // `dip` is the same on both sides, so it can stand between the two sweeps without being
    // mirrored.
    return cycle({over, dip, mirrored(over), dip});
}

Motion highKicks() {
    const Stance gathered{.shift = {0, -0.1f, 0}, .hips = {6, 0, 0}, .arms = both(Arm{24, 20, -42, 112})};
    const Stance knee{.shift = {-0.06f, 0, 0}, .arms = both(Arm{0, 88, 0, 5}),
                      .feet = {{.pitch = 16}, {0.16f, 0.46f, 55, 0.08f}}};
    const Stance kick{.shift = {-0.06f, 0, 0}, .hips = {-16, 0, 0}, .chest = {10, 0, 0}, .arms = both(Arm{5, 138, 60, 4}),
                      .feet = {{.pitch = 20}, {0.9f, 0.72f, -35, 0.14f}}};
    return cycle({gathered, knee, gathered, kick, gathered, mirrored(knee), gathered, mirrored(kick)});
}

/// One arm shoots up and out while the hips swing, then dives across the body.
Motion disco() {
    const Stance up{.shift = {-0.09f, -0.02f, 0}, .hips = {0, 12, -10}, .chest = {-6, 0, 16}, .head = {-16, 26, 0},
                    .arms = {kOnHip, {12, 136, 0, 4}}, .feet = {kApart.left, {0, 0, 34, 0.2f, 12}}};
    const Stance down{.shift = {0.07f, -0.13f, -0.03f}, .hips = {10, -14, 7}, .chest = {12, -18, -6}, .head = {8, -8, 0},
                      .arms = {kOnHip, {48, -26, -30, 18}}, .feet = kApart};
    return cycle({up, down, up, down, mirrored(up), mirrored(down), mirrored(up), mirrored(down)});
}

}  // namespace

void defineDances() {
    // Four stances in 3 beats of 0.48 s get 0.36 s each, as do the eight kicking stances in 6
    // beats. The eight disco stances get a whole beat each.
    defineLoop(clips::kDances[0], 3 * kBeatSeconds, sway());
    defineLoop(clips::kDances[1], 6 * kBeatSeconds, highKicks());
    defineLoop(clips::kDances[2], 8 * kBeatSeconds, disco());
}

}  // namespace content
