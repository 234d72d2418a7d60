#pragma once

#include "engine/animation/skeleton.h"

/// The one skeleton that every figure is built on. At rest it stands upright with its arms hanging straight down.
namespace content::anatomy {

enum Joint : std::uint8_t {
    kHips,
    kSpine,
    kChest,
    kNeck,
    kHead,
    kLeftShoulder,
    kLeftElbow,
    kLeftWrist,
    kRightShoulder,
    kRightElbow,
    kRightWrist,
    kLeftThigh,
    kLeftKnee,
    kLeftAnkle,
    kRightThigh,
    kRightKnee,
    kRightAnkle,
    kRightPalm,
};

/// The three joints of an arm or a leg.
struct Limb {
    Joint root, middle, end;
    /// -1 on the left, 1 on the right.
    float side;
};

inline constexpr Limb kLeftArm{kLeftShoulder, kLeftElbow, kLeftWrist, -1};
inline constexpr Limb kRightArm{kRightShoulder, kRightElbow, kRightWrist, 1};
inline constexpr Limb kLeftLeg{kLeftThigh, kLeftKnee, kLeftAnkle, -1};
inline constexpr Limb kRightLeg{kRightThigh, kRightKnee, kRightAnkle, 1};

// Heights and distances from the middle, in metres
inline constexpr float kHipsHeight = 0.95f;
inline constexpr float kThighHeight = 0.91f;
inline constexpr float kKneeHeight = 0.5f;
inline constexpr float kAnkleHeight = 0.09f;
inline constexpr float kShoulderHeight = 1.385f;
inline constexpr float kElbowHeight = 1.11f;
inline constexpr float kWristHeight = 0.86f;
inline constexpr float kLegOffset = 0.092f;
inline constexpr float kArmOffset = 0.192f;
/// From the ankle to where the foot rolls over the ground.
inline constexpr float kToeReach = 0.17f;
inline constexpr float kHeelReach = 0.055f;

const engine::Skeleton& skeleton();

}  // namespace content::anatomy
