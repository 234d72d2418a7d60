#pragma once

#include "engine/animation/skeleton.h"

namespace content {

/// Three plain floats; a `Vec3` cannot be read as such.
struct Axes {
    float x = 0, y = 0, z = 0;

    operator engine::Vec3() const { return {x, y, z}; }
    void operator+=(Axes more) { *this = {x + more.x, y + more.y, z + more.z}; }
};

/// In degrees, from an arm that hangs straight down. The same numbers give mirror images on the two sides.
struct Arm {
    float forward = 0;
    float out = 9;
    /// About the upper arm; a positive twist swings a bent forearm outwards.
    float twist = -15;
    float elbow = 14;
    /// About the forearm; a positive roll turns the palm forwards.
    float roll = 0;
};

/// Where a sole is, in metres from the figure's origin. The leg bends to reach it.
struct Foot {
    float ahead = 0;
    float lift = 0;
    /// In degrees. The foot rolls up on its toes when this is positive and back on its heel when negative.
    float pitch = 0;
    float out = 0.125f;
    /// How far the toes, and the knee with them, are turned out.
    float splay = 8;
};

template <class Limb>
struct Pair {
    Limb left, right;
};

template <class Limb>
constexpr Pair<Limb> both(Limb limb) {
    return {limb, limb};
}

/// A pose in the terms that an animator thinks in; as it is, plain standing. Turns are in degrees: {bending forwards,
/// turning to the right, leaning to the left}. Nothing but floats, so that stances can be interpolated number by number.
struct Stance {
    /// Of the hips. They also sink as far as it takes for a planted foot to stay on the ground.
    Axes shift;
    Axes hips;
    Axes chest;
    Axes head;
    Pair<Arm> arms;
    Pair<Foot> feet;
    /// Turn the finished figure about its hips, and then move it, feet and all.
    Axes tumble;
    Axes leap;
    /// At 1 the figure is lowered until it lies on the ground. It is always raised out of it.
    float lying = 0;
};

/// Left for right.
Stance mirrored(Stance stance);

engine::Pose solve(const Stance& stance);

/// The height of the lowest part of a figure in that pose.
float clearance(const engine::Pose& pose);

// Arms that many clips share
inline constexpr Arm kOnHip{-14, 42, -78, 92, -10};
inline constexpr Arm kAloft{150, 22, 0, 12};
inline constexpr Arm kBalancing{5, 62, -10, 25};
inline constexpr Arm kGuard{12, 14, -12, 78};
inline constexpr Arm kFlexed{0, 88, 88, 122};
inline constexpr Arm kOnHead{128, 52, -42, 116};
inline constexpr Arm kClapOpen{32, 12, -8, 92};
inline constexpr Arm kClapShut{38, 4, -41, 88};

}  // namespace content
