/*
 * Turns a few stances into smooth motion, and motion into registered clips. `keyed` and `cycle`
 * both rely on `flowThrough`, which treats a stance as a row of floats and runs a cubic curve
 * through each of them; `repeated` and `mirrored` wrap any motion. `stride` works out a gait's
 * stance by formula instead. `defineClip` puts `solve` behind either kind, so joint turns are
 * found only when a pose is asked for, after the stances have been blended.
 */
#include "content/art/clips/motion.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/scene/resources.h"

namespace content {
namespace {

using engine::kPi;
using Numbers = std::array<float, sizeof(Stance) / sizeof(float)>;

// The slopes are per whole stretch, as `t` runs from 0 to 1, and not per unit of clip time.
float hermite(float from, float fromSlope, float to, float toSlope, float t) {
    const float rest = 1 - t;
    return from + (to - from) * t * t * (3 - 2 * t) + t * rest * (fromSlope * rest - toSlope * t);
}

/// The slope at a key between two stretches: flat at a turning point, and never steep enough to overshoot.
float slopeBetween(float before, float after) {
    // This harmonic mean stays near the gentler slope: 1 and 3 give 1.5. Opposite signs or a zero
    // give 0, which also avoids dividing by a zero sum.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

Motion flowThrough(std::vector<Keyframe> keys, bool loops) {
    return [keys = std::move(keys), loops](float time) {
        // There must be at least two keys, with strictly rising times, because each rise is
        // divided by the length of its stretch.
        const int stretches = static_cast<int>(keys.size()) - 1;
        const auto slopes = [&](int stretch) {
            if (loops) stretch = (stretch + stretches) % stretches;
            // Beyond the ends of a motion that doesn't loop, the slope counts as zero, so it
            // starts and stops gently.
            if (stretch < 0 || stretch >= stretches) return Numbers{};
            const auto from = std::bit_cast<Numbers>(keys[stretch].stance);
            auto rise = std::bit_cast<Numbers>(keys[stretch + 1].stance);
            const float length = keys[stretch + 1].time - keys[stretch].time;
            for (std::size_t i = 0; i < rise.size(); ++i) rise[i] = (rise[i] - from[i]) / length;
            return rise;
        };
        int at = 0;
        while (at + 1 < stretches && keys[at + 1].time <= time) ++at;
        const float length = keys[at + 1].time - keys[at].time;
        const Numbers before = slopes(at - 1), during = slopes(at), after = slopes(at + 1);
        auto numbers = std::bit_cast<Numbers>(keys[at].stance);
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            // `during` is a rate per unit of time; multiplying by the length turns it back into
            // the full rise and scales the slopes to match.
            numbers[i] += length * hermite(0, slopeBetween(before[i], during[i]), during[i],
                                           slopeBetween(during[i], after[i]), (time - keys[at].time) / length);
        }
        return std::bit_cast<Stance>(numbers);
    };
}

/// `time` is 0 as the foot lands. On the ground it moves back at exactly the gait's speed.
Foot stepAt(const Gait& gait, float time) {
    const bool runs = gait.contact < 0.5f;
    const float cycleLength = gait.speed * gait.cycleSeconds;
    // With `kWalk` a cycle covers 1.29 m, and a foot is down for 0.75 m of it, from 0.33 m ahead
    // to 0.42 m behind.
    const float landing = cycleLength * gait.contact * (runs ? 0.38f : 0.44f);
    const float landingPitch = runs ? -8 : -16;
    const float leavingPitch = runs ? 48 : 40;
    Foot foot{.out = runs ? 0.075f : 0.095f, .splay = 4};
    if (time < gait.contact) {
        const float share = time / gait.contact;
        foot.ahead = landing - cycleLength * time;
        // The foot lands on its heel, is flat after a fifth of the contact, and rolls up on its
        // toes from halfway on.
        foot.pitch = landingPitch * (1 - glm::smoothstep(0.0f, 0.2f, share)) +
                     leavingPitch * std::pow(std::max(share - 0.5f, 0.0f) * 2, 2.0f);
        return foot;
    }
    const float share = (time - gait.contact) / (1 - gait.contact);
    // How far the foot would go in the air at ground speed. Sloping both ends by it keeps the foot
    // moving backwards as it leaves and as it lands, without a jerk.
    const float groundSlope = -cycleLength * (1 - gait.contact);
    foot.ahead = hermite(landing - cycleLength * gait.contact, groundSlope * (runs ? 1.3f : 0.8f), landing,
                         groundSlope * 0.8f, share);
    // The power brings the top of the arc forward, to about 0.44 of the time in the air.
    foot.lift = gait.footLift * std::sin(kPi * std::pow(share, 0.85f));
    foot.pitch = hermite(leavingPitch, runs ? 340 : 80, landingPitch, 0, share);
    return foot;
}

Arm swingAt(const Gait& gait, float swing) {
    return {.forward = gait.armSwing * (swing - 0.2f), .out = 10, .twist = -14,
            .elbow = gait.elbow + gait.armSwing * 0.32f * swing};
}

}  // namespace

Motion keyed(std::vector<Keyframe> keys) {
    return flowThrough(std::move(keys), false);
}

Motion cycle(const std::vector<Stance>& stances, int times) {
    std::vector<Keyframe> keys;
    for (std::size_t i = 0; i <= stances.size(); ++i) {
        // The first stance comes again at time 1 to close the loop: four stances sit at 0, 0.25,
        // 0.5 and 0.75. The list must not be empty, as the index is taken modulo its size.
        keys.push_back({float(i) / stances.size(), stances[i % stances.size()]});
    }
    return repeated(flowThrough(std::move(keys), true), times);
}

Motion repeated(Motion motion, int times) {
    // Time 1 wraps to 0, so a motion that doesn't end as it began never shows its last stance.
    return [motion = std::move(motion), times](float time) { return motion(glm::fract(time * times)); };
}

Motion mirrored(Motion motion) {
    return [motion = std::move(motion)](float time) { return mirrored(motion(time)); };
}

Stance stride(const Gait& gait, float time) {
    const bool runs = gait.contact < 0.5f;
    // 1 when the right leg is furthest forward, and 1 when it bears the weight.
    const float swing = std::cos(2 * kPi * (time + (runs ? 0.13f : 0.02f)));
    // Peaks halfway through the right foot's contact, and is -1 half a cycle later, when the left
    // foot bears the weight.
    const float weight = std::cos(2 * kPi * (time - gait.contact / 2));
    // A runner is lowest over the planted foot, a walker highest.
    const float rise = (runs ? -1 : 1) * (2 * weight * weight - 1);
    const float twist = gait.armSwing * 0.2f * swing;
    // The head undoes most of what is below it: the twists -1, 2.3 and -1.2 add up to 0.1, and the
    // sideways leans 2.5, -3.5 and 1 to 0.
    return {.shift = {(runs ? 0.008f : 0.018f) * weight, gait.bounce * rise - gait.crouch, gait.lean * 0.003f},
            .hips = {gait.lean * 0.7f, -twist, 2.5f * weight},
            .chest = {gait.lean * 0.3f, 2.3f * twist, -3.5f * weight},
            .head = {-gait.lean * 0.7f, -1.2f * twist, weight},
            .arms = {swingAt(gait, swing), swingAt(gait, -swing)},
            .feet = {stepAt(gait, glm::fract(time + 0.5f)), stepAt(gait, glm::fract(time))}};
}

void defineClip(std::string_view name, engine::AnimationClip clip, Motion motion) {
    // Replaces any `poseAt` that the clip came with.
    clip.poseAt = [motion = std::move(motion)](float time) { return solve(motion(time)); };
    engine::Resources<engine::AnimationClip>::define(
        name, [clip = std::move(clip)] { return std::make_shared<engine::AnimationClip>(clip); });
}

void defineLoop(std::string_view name, float seconds, Motion motion) {
    defineClip(name, {.seconds = seconds, .loops = true}, std::move(motion));
}

}  // namespace content
