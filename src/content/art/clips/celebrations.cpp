/*
 * Builds the goal celebrations as loops of one common length and defines them under the names in
 * `clips::kCelebrations`. Some lay an arm gesture over a trot computed from the time; the others
 * blend between listed stances. Since the clips repeat, a motion has to end looking as it began,
 * and the keyed ones close on their opening stance for that reason.
 */
#include <cmath>

#include "content/art/clips/motion.h"
#include "state/clip_names.h"

namespace content {
namespace {

using engine::kPi;

constexpr Gait kTrot{.speed = 1, .cycleSeconds = 0.6f, .contact = 0.4f, .footLift = 0.2f, .crouch = 0.03f,
                     .bounce = 0.03f, .lean = 4, .armSwing = 30, .elbow = 85};
// Must be a whole number, or the legs would jump where the clip repeats. Six cycles of 0.6 seconds
// make each celebration 3.6 seconds long.
constexpr int kTrotCycles = 6;
constexpr float kCelebrationSeconds = kTrot.cycleSeconds * kTrotCycles;

constexpr Pair<Foot> kApart = both(Foot{.out = 0.24f, .splay = 16});
constexpr Pair<Foot> kPointed = both(Foot{.pitch = 45});
constexpr Stance kCrouch{.shift = {0, -0.28f, -0.1f}, .hips = {28, 0, 0}, .chest = {10, 0, 0}, .head = {-22, 0, 0},
                         .arms = both(Arm{-38, 14, -10, 25})};

/// `gesture` gets a sway from -1 to 1 and a beat from 0 to 1.
Motion trotting(void (*gesture)(Stance&, float sway, float beat)) {
    return [gesture](float time) {
        // Restarts the stride in each cycle: a time of 0.25 is 1.5 cycles in, so `stride` gets
        // 0.5. The gesture comes afterwards because it overwrites parts of this stance.
        Stance stance = stride(kTrot, glm::fract(time * kTrotCycles));
        // Two sways fill the clip, and one beat each trot cycle, highest as the cycle starts. At
        // time 0.125 the sway is 1 and the beat 0.5.
        gesture(stance, std::sin(4 * kPi * time), 0.5f + 0.5f * std::cos(2 * kPi * time * kTrotCycles));
        return stance;
    };
}

void aeroplane(Stance& stance, float sway, float) {
    stance.arms = both(Arm{-8, 92, 0, 3});
    // Cancels the turn that the stride gives the hips, so the spread arms do not swing with each
    // step, and banks by up to 26 either way.
    stance.chest = {12, -stance.hips.y, 26 * sway};
    stance.head = {-20, 0, -10 * sway};
}

void fingerToTheSky(Stance& stance, float sway, float beat) {
    stance.arms.right = {166 - 10 * beat, 12, 0, 4 + 16 * beat};
    // Added to the stride's own chest movement, which the other two gestures replace.
    stance.chest += {-8, 0, 6};
    stance.head = {-26, 12 * sway, 0};
}

void armsAloft(Stance& stance, float sway, float beat) {
    // The arms pump once in each trot cycle, from 148 and 12 at beat 0 to 106 and 74 at beat 1.
    stance.arms = both(Arm{10, 148 - 42 * beat, 85, 12 + 62 * beat});
    stance.chest = {-12, 10 * sway, 0};
    stance.head = {-18, 14 * sway, 0};
}

Motion jumpAndPunch() {
    // Legs and trunk are the same in all three airborne keys; only the height and the punching arm
    // change. The arm straightens, from 115 to 4, as the jump reaches its top of 0.55.
    const auto flying = [](float height, Arm fist) {
        return Stance{.hips = {0, -14, 0}, .chest = {-10, -12, 8}, .head = {-20, 16, 0}, .arms = {{-25, 28, -10, 80}, fist},
                      .feet = {{0.14f, 0.42f, 45}, {-0.3f, 0.14f, 80}}, .leap = {0, height, 0}};
    };
    // The keys describe a single jump from guard to guard, which is then repeated to fill the
    // clip.
    return repeated(keyed({{0, {.arms = both(kGuard)}},
                           {0.2f, kCrouch},
                           {0.33f, flying(0.3f, {70, 14, 0, 115})},
                           {0.46f, flying(0.55f, {168, 12, 0, 4})},
                           {0.59f, flying(0.3f, {160, 14, 0, 15})},
                           {0.72f, {.shift = {0, -0.22f, -0.06f}, .hips = {18, 0, 0}, .arms = both(Arm{20, 20, 0, 110})}},
                           {1, {.arms = both(kGuard)}}}), 3);
}

Motion kneeDrop() {
    // The arch goes half to the hips and fully to the chest and head: 24 gives -12, -24 and -24.
    // Dropping it to 4 halfway separates the two cheers.
    const auto kneeling = [](float arch, Arm arm) {
        return Stance{.shift = {0, -0.5f, 0.04f}, .hips = {-arch / 2, 0, 0}, .chest = {-arch, 0, 0}, .head = {-arch, 0, 0},
                      .arms = both(arm), .feet = both(Foot{-0.42f, 0, 105, 0.13f, 8})};
    };
    constexpr Arm kPumped{15, 28, 10, 115}, kSpread{-5, 128, 85, 12};
    return keyed({{0, {}}, {0.09f, kCrouch}, {0.18f, kneeling(0, kPumped)}, {0.3f, kneeling(24, kSpread)},
                  {0.42f, kneeling(28, kSpread)}, {0.5f, kneeling(4, kPumped)}, {0.6f, kneeling(24, kSpread)},
                  {0.8f, kneeling(28, kSpread)}, {0.91f, kCrouch}, {1, {}}});
}

Motion backflip() {
    const auto tucked = [](float turn, float height) {
        return Stance{.chest = {28, 0, 0}, .head = {10, 0, 0}, .arms = both(Arm{48, 14, -25, 55}),
                      .feet = both(Foot{0.12f, 0.55f, 40}), .tumble = {turn, 0, 0}, .leap = {0, height, 0}};
    };
    // The flip turns backwards through -335 and has to finish at -360. A landed stance left at 0
    // would make the blend unwind the whole turn. As -360 looks the same as 0, the clip can still
    // repeat without a jump.
    const auto landed = [](Stance stance) {
        stance.tumble.x = -360;
        return stance;
    };
    const Stance triumph{.chest = {-12, 0, 0}, .head = {-16, 0, 0}, .arms = both(Arm{10, 140, 85, 8})};
    return keyed({{0, {}},
                  {0.08f, {.arms = both(Arm{95, 12, 0, 10})}},
                  {0.17f, kCrouch},
                  {0.225f, {.chest = {-16, 0, 0}, .head = {-24, 0, 0}, .arms = both(kAloft), .feet = kPointed,
                            .tumble = {-22, 0, 0}, .leap = {0, 0.15f, 0}}},
                  {0.28f, tucked(-120, 0.62f)},
                  {0.335f, tucked(-235, 0.62f)},
                  {0.39f, {.hips = {14, 0, 0}, .arms = both(kBalancing), .feet = both(Foot{0.05f, 0.12f, 20}),
                           .tumble = {-335, 0, 0}, .leap = {0, 0.1f, 0}}},
                  {0.44f, landed({.shift = kCrouch.shift, .hips = kCrouch.hips, .arms = both(kBalancing)})},
                  {0.58f, landed(triumph)},
                  {0.85f, landed(triumph)},
                  {1, landed({})}});
}

Motion strongman() {
    const Stance biceps{.shift = {0.04f, -0.07f, 0}, .chest = {-8, 16, 0}, .head = {0, 38, 0}, .arms = both(kFlexed),
                        .feet = kApart};
    const Stance loose{.shift = {0, -0.02f, 0}, .arms = both(Arm{0, 80, 85, 50}), .feet = kApart};
    const Stance crab{.shift = {0, -0.15f, -0.05f}, .hips = {14, 0, 0}, .chest = {16, 0, 0}, .head = {-28, 0, 0},
                      .arms = both(Arm{30, 38, -72, 82}), .feet = kApart};
    // A stance listed twice running is held for a while; one listed once is only passed through.
    return cycle({loose, biceps, biceps, loose, mirrored(biceps), mirrored(biceps), crab, crab});
}

Motion robot() {
    const Stance chop{.shift = {0, -0.05f, 0}, .chest = {0, 32, 0}, .head = {0, -32, 0},
                      .arms = {{0, 4, 0, 90}, {80, 4, 0, 90}}, .feet = kApart};
    const Stance signal{.shift = {0.06f, -0.08f, 0}, .chest = {0, 0, 10}, .head = {0, 45, 0},
                        .arms = {{0, 88, -88, 90}, {0, 88, 88, 90}}, .feet = kApart};
    std::vector<Stance> jerks;
    // Three copies of each stance leave little time for the change to the next, which gives the
    // stop-and-go look. Four stances make twelve entries.
    for (const Stance& held : {chop, mirrored(chop), signal, mirrored(signal)}) jerks.insert(jerks.end(), 3, held);
    return cycle(jerks, 2);
}

Motion cradle() {
    const Stance rocked{.shift = {0.09f, -0.06f, 0}, .hips = {4, 10, 0}, .chest = {8, 22, 10}, .head = {26, -10, 0},
                        .arms = {{42, -14, -58, 78, 70}, {34, 46, -78, 92, 70}}, .feet = kApart};
    return cycle({rocked, mirrored(rocked)}, 4);
}

Motion starJumps() {
    const Stance low{.shift = {0, -0.2f, -0.05f}, .hips = {16, 0, 0}, .arms = both(Arm{10, 14, 40, 35})};
    // `spread` opens arms and feet together: 1 gives 135 and 0.55, and 0.55 gives about 74 and
    // 0.3. It peaks with the height, so the star is widest at the top.
    const auto star = [](float height, float spread) {
        return Stance{.chest = {-8, 0, 0}, .head = {-12, 0, 0}, .arms = both(Arm{0, 135 * spread, 80, 5}),
                      .feet = both(Foot{0, 0.11f * spread, 40, 0.55f * spread, 20}), .leap = {0, height, 0}};
    };
    return cycle({low, star(0.18f, 0.55f), star(0.38f, 1), star(0.18f, 0.6f)}, 4);
}

}  // namespace

void defineCelebrations() {
    // Matched to `clips::kCelebrations` by position, so moving an entry gives its motion another
    // name. There must be at least as many motions as names, because the loop counts the names.
    const Motion motions[] = {trotting(aeroplane), trotting(fingerToTheSky), trotting(armsAloft), jumpAndPunch(),
                              kneeDrop(), backflip(), strongman(), robot(), cradle(), starJumps()};
    for (std::size_t i = 0; i < clips::kCelebrations.size(); ++i) {
        defineLoop(clips::kCelebrations[i], kCelebrationSeconds, motions[i]);
    }
}

}  // namespace content
