#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "content/art/clips/stance.h"
#include "engine/animation/animation_clip.h"

namespace content {

/// The stance at a time from 0 to 1.
using Motion = std::function<Stance(float)>;

struct Keyframe {
    float time;
    Stance stance;
};

/// Flows through the keys, which run from time 0 to 1. It never overshoots one, so what two keys agree on stays still.
Motion keyed(std::vector<Keyframe> keys);
/// Goes through the stances in even steps and back to the first, `times` over.
Motion cycle(const std::vector<Stance>& stances, int times = 1);
Motion repeated(Motion motion, int times);
Motion mirrored(Motion motion);

/// A way of walking or running. A cycle is two steps, and begins as the right foot lands.
struct Gait {
    /// In m/s.
    float speed;
    float cycleSeconds;
    /// The share of the cycle that a foot spends on the ground. Below a half, it is a run.
    float contact;
    /// In metres.
    float footLift;
    float crouch = 0;
    float bounce = 0;
    /// In degrees.
    float lean = 0;
    float armSwing;
    float elbow;
};

inline constexpr Gait kStroll{.speed = 1, .cycleSeconds = 1.1f, .contact = 0.6f, .footLift = 0.06f, .crouch = 0.012f,
                              .bounce = 0.012f, .lean = 1, .armSwing = 17, .elbow = 18};

Stance stride(const Gait& gait, float time);

void defineClip(std::string_view name, engine::AnimationClip clip, Motion motion);
void defineLoop(std::string_view name, float seconds, Motion motion);

}  // namespace content
