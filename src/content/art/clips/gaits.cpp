/*
 * Registers the walking, running and sprinting clips, and variants in which a gesture takes over
 * the upper body. `defineGait` gets a whole stance from `stride` at each time and then lets the
 * optional gesture overwrite or add to it, while the feet stay where the gait put them. A gesture
 * may build on the swing and twist it finds, so it has to come after `stride`.
 */
#include <cmath>

#include "content/art/clips/motion.h"
#include "state/clip_names.h"

namespace content {
namespace {

constexpr Gait kWalk{.speed = 1.4f, .cycleSeconds = 0.92f, .contact = 0.58f, .footLift = 0.07f, .crouch = 0.02f,
                     .bounce = 0.016f, .lean = 3, .armSwing = 24, .elbow = 26};
constexpr Gait kRun{.speed = 4.6f, .cycleSeconds = 0.62f, .contact = 0.28f, .footLift = 0.33f, .crouch = 0.05f,
                    .bounce = 0.032f, .lean = 12, .armSwing = 44, .elbow = 86};
constexpr Gait kSprint{.speed = 6.5f, .cycleSeconds = 0.52f, .contact = 0.25f, .footLift = 0.44f, .crouch = 0.065f,
                       .bounce = 0.028f, .lean = 23, .armSwing = 68, .elbow = 88};

/// What the upper body does instead of swinging along, at a time of the cycle.
using Gesture = void (*)(Stance&, float time);

// Swings between 1 and 0, starting at 1. A whole number of beats brings it back to 1 at time 1, so
// a loop shows no jump.
float beat(float time, int beats) {
    return 0.5f + 0.5f * std::cos(2 * engine::kPi * time * beats);
}

void stayAlert(Stance& stance, float) {
    stance.shift.y -= 0.05f;
    stance.chest.x += 14;
    stance.head.x -= 12;
    // A third of the stride's swing remains: with `kWalk`, 19 to -29 degrees forward becomes about
    // 28 to 12.
    for (Arm* arm : {&stance.arms.left, &stance.arms.right}) *arm = {22 + arm->forward / 3, 24, 0, 55};
}

void wave(Stance& stance, float time) {
    stance.arms.right = {12, 112 + 12 * beat(time, 2), 85, 25 + 45 * beat(time, 2), -80};
    stance.head += {-10, 22, 0};
}

void applaud(Stance& stance, float time) {
    stance.arms = both(Arm{128, 14, engine::lerp(-52, -8, beat(time, 3)), 58});
    // Cancels the twist of the hips, so that the clapping arms keep pointing ahead.
    stance.chest.y = -stance.hips.y;
    stance.head = {-12, 0, 0};
}

void salute(Stance& stance, float time) {
    stance.arms.left = {150 - 35 * beat(time, 2), 16, 0, 15 + 65 * beat(time, 2)};
    stance.head += {-12, -18, 0};
}

void defineGait(std::string_view name, const Gait& gait, Gesture gesture = nullptr) {
    // The gait is captured by value, because the motion is evaluated after this call has returned.
    defineClip(name, {.seconds = gait.cycleSeconds, .loops = true, .strideSpeed = gait.speed}, [=](float time) {
        Stance stance = stride(gait, time);
        if (gesture) gesture(stance, time);
        return stance;
    });
}

}  // namespace

void defineGaits() {
    defineGait(clips::kWalk, kWalk);
    defineGait(clips::kRun, kRun);
    defineGait(clips::kSprint, kSprint);
    defineGait(clips::kKeeperWalk, kWalk, stayAlert);
    defineGait(clips::kEntranceWalks[0], kStroll);
    defineGait(clips::kEntranceWalks[1], kStroll, wave);
    defineGait(clips::kEntranceWalks[2], kStroll, applaud);
    defineGait(clips::kEntranceWalks[3], kStroll, salute);
}

}  // namespace content
