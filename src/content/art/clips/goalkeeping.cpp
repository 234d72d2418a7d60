/*
 * Builds the keeper's clips: two loops for waiting and for holding the ball, and single actions
 * for catching, diving and throwing. The actions are lists of keys that mostly start from `kSet`
 * or `kHolding` and end in one of them, so that they join up with the loops. Key times are shares
 * of the clip, and the lengths in seconds are given only on registration. Where something happens
 * at a key, the key and the clip's event use the same constant.
 */
#include "content/art/clips/motion.h"
#include "state/clip_names.h"

namespace content {
namespace {

constexpr float kDiveSeconds = 1.3f;
// A share of the clip, not seconds: 0.42 of 1.3 s is about 0.55 s. Moving it shifts the landing
// key and the ground event together, but it must stay between the neighbouring keys at 0.28 and
// 0.58.
constexpr float kDiveLanding = 0.42f;
// Also a share: 0.78 s into the 1.2 s throw.
constexpr float kThrowRelease = 0.65f;

constexpr Pair<Foot> kWide = both(Foot{.pitch = 6, .out = 0.27f, .splay = 16});
constexpr Stance kSet{.shift = {0, -0.17f, -0.07f}, .hips = {24, 0, 0}, .chest = {6, 0, 0}, .head = {-26, 0, 0},
                      .arms = both(Arm{42, 26, 8, 52, -35}), .feet = kWide};
constexpr Pair<Arm> kClutching = both(Arm{14, 6, -22, 92});
constexpr Stance kHolding{.shift = {0, -0.015f, 0}, .arms = kClutching, .feet = both(Foot{.out = 0.2f, .splay = 14})};

Motion stance() {
    Stance aside = kSet, up = kSet;
    aside.shift += {0.045f, -0.02f, 0};
    up.shift.y += 0.03f;
    up.arms = both(Arm{40, 29, 10, 58, -35});
    return cycle({aside, up, mirrored(aside), up});
}

Motion hold() {
    Stance looking = kHolding;
    looking.chest.y = 8;
    looking.head.y = 24;
    // Both stances are turning points, where the flow is flat, so the gaze eases in and out at
    // each side.
    return cycle({looking, mirrored(looking)});
}

Motion catchLow() {
    // The hips drop first while the arms reach down, and then the elbows close from 28 to 108
    // degrees to gather the ball. The two equal keys at the end hold him still for the last tenth.
    return keyed({
        {0, kSet},
        {0.16f, {.shift = {0, -0.3f, -0.1f}, .hips = {34, 0, 0}, .chest = {16, 0, 0}, .head = {-22, 0, 0},
                 .arms = both(Arm{62, -2, -14, 28}), .feet = kWide}},
        {0.48f, {.shift = {0, -0.24f, -0.14f}, .hips = {24, 0, 0}, .chest = {28, 0, 0}, .head = {8, 0, 0},
                 .arms = both(Arm{22, 4, -20, 108}), .feet = kWide}},
        {0.9f, kHolding},
        {1, kHolding},
    });
}

Motion catchHigh() {
    // `leap` lifts the finished figure with its feet, so the jump doesn't depend on how the legs
    // bend. It peaks at 0.3 m and is back to 0 by the key at 0.62, where bent knees take the
    // landing.
    const auto reaching = [](float height) {
        return Stance{.chest = {-6, 0, 0}, .head = {-26, 0, 0}, .arms = both(Arm{152, -4, -14, 16}),
                      .feet = {{0.12f, 0.3f, 45}, {-0.05f, 0, 45}}, .leap = {0, height, 0}};
    };
    return keyed({
        {0, kSet},
        {0.16f, reaching(0.14f)},
        {0.34f, reaching(0.3f)},
        {0.62f, {.shift = {0, -0.18f, -0.05f}, .hips = {16, 0, 0}, .chest = {10, 0, 0},
                 .arms = both(Arm{42, 2, -18, 92}), .feet = kHolding.feet}},
        {0.9f, kHolding},
        {1, kHolding},
    });
}

/// The rules carry the keeper most of the way; the clip adds the stretch.
Motion diveLeft(bool high) {
    const auto stretched = [](float roll, float height, float lying) {
        // A positive roll tips the figure to the left about its hips, so the height has to fall as
        // it comes to lie flat. Once `lying` is 1, `solve` puts the lowest part on the ground
        // whatever the height is; the -0.7 still shapes the way down from the key before.
        return Stance{.chest = {0, 0, 8}, .head = {-8, -14, -14}, .arms = {{162, -2, -14, 14}, {166, -10, -14, 18}},
                      .feet = {{0.06f, 0.14f, 50, 0.08f}, {-0.08f, 0.04f, 55, 0.2f}}, .tumble = {0, 0, roll},
                      .leap = {-0.25f, height, 0}, .lying = lying};
    };
    // Keeps the sideways roll and the lying of the landing, and replaces only the chest, arms and
    // feet, so he curls up while still on his side.
    Stance gathered = stretched(86, -0.7f, 1);
    gathered.chest = {20, 0, -12};
    gathered.arms = both(Arm{88, -2, -18, 66});
    gathered.feet = {{0.1f, 0.34f, 45, 0.08f}, {0.14f, 0.26f, 45, 0.08f}};
    // High and low differ only in the three keys after the first: the low dive squats deeper, 0.34
    // m against 0.2 m, and has rolled 70 degrees at 0.17 where the high one has rolled 52. From
    // the landing on they are the same.
    return keyed({
        {0, kSet},
        {0.07f, {.shift = {-0.16f, high ? -0.2f : -0.34f, 0}, .hips = {14, 0, 22}, .chest = {0, 0, 12},
                 .head = {-14, -10, -14}, .arms = {{75, 42, 0, 40}, {90, -5, -20, 55}}, .feet = kWide}},
        {0.17f, high ? stretched(52, 0.2f, 0) : stretched(70, -0.42f, 0)},
        {0.28f, high ? stretched(72, 0.24f, 0) : stretched(82, -0.52f, 0)},
        {kDiveLanding, stretched(88, -0.7f, 1)},
        {0.58f, gathered},
        {0.76f, {.shift = {0, -0.5f, -0.05f}, .hips = {30, 0, 0}, .chest = {14, 0, -12}, .head = {-24, 0, 0},
                 .arms = both(Arm{48, 6, -18, 70}), .feet = {{-0.22f, 0, 50, 0.14f}, {0.16f, 0, 0, 0.2f}},
                 .tumble = {0, 0, 16}, .leap = {-0.12f, 0, 0}, .lying = 1}},
        {0.94f, kSet},
        {1, kSet},
    });
}

/// Overarm, like a bowler.
Motion throwOut() {
    // The left foot is the same in both and in the last key, so it stays planted from 0.48 on,
    // while the right heel comes up from 8 to 55 degrees.
    constexpr Pair<Foot> kStriding{{0.42f}, {-0.24f, 0, 8, 0.16f, 30}};
    constexpr Pair<Foot> kDragging{{0.42f}, {-0.24f, 0, 55, 0.16f, 10}};
    // The head turns against the hips and chest to keep facing ahead: at 0.48 they turn 34 + 30
    // degrees to the right and the head 56 back, which leaves about 8.
    return keyed({
        {0, kHolding},
        {0.24f, {.shift = {0.04f, -0.04f, -0.12f}, .hips = {-4, 26, 0}, .chest = {-4, 22, 0}, .head = {0, -42, 0},
                 .arms = {{70, 25, -10, 30}, {35, 70, 45, 85}}, .feet = {{0.16f, 0.18f}, kStriding.right}}},
        {0.48f, {.shift = {0, -0.1f, 0}, .hips = {-6, 34, 0}, .chest = {-14, 30, -8}, .head = {6, -56, 0},
                 .arms = {{85, 50, 0, 10}, {185, 62, 10, 62, -50}}, .feet = kStriding}},
        {kThrowRelease,
         {.shift = {0, -0.06f, 0.2f}, .hips = {8, -8, 0}, .chest = {8, -14, 10}, .head = {-16, 18, 0},
          .arms = {{5, 28, -10, 75}, {148, 14, 0, 14, -80}}, .feet = kDragging}},
        {0.8f, {.shift = {0, -0.12f, 0.26f}, .hips = {18, -18, 0}, .chest = {22, -24, 4}, .head = {-30, 34, 0},
                .arms = {{-32, 22, -10, 55}, {62, -8, -20, 14, -50}}, .feet = kDragging}},
        {1, {.shift = {0, -0.04f, 0.14f}, .hips = {6, 0, 0}, .feet = {{0.42f}, {-0.1f}}}},
    });
}

void defineDives(std::string_view left, std::string_view right, bool high) {
    const engine::AnimationClip dive{.seconds = kDiveSeconds, .events = {{clip_events::kHitGround, kDiveLanding}}};
    defineClip(left, dive, diveLeft(high));
    // The right dive is made from the same keys, so a change to the left one changes both.
    defineClip(right, dive, mirrored(diveLeft(high)));
}

}  // namespace

void defineGoalkeepingClips() {
    defineLoop(clips::kKeeperStance, 1.5f, stance());
    defineLoop(clips::kKeeperHold, 2.6f, hold());
    defineClip(clips::kCatchLow, {.seconds = 0.8f}, catchLow());
    defineClip(clips::kCatchHigh, {.seconds = 0.8f}, catchHigh());
    defineDives(clips::kDiveLeftLow, clips::kDiveRightLow, false);
    defineDives(clips::kDiveLeftHigh, clips::kDiveRightHigh, true);
    defineClip(clips::kKeeperThrow, {.seconds = 1.2f, .events = {{clip_events::kThrow, kThrowRelease}}}, throwOut());
}

}  // namespace content
