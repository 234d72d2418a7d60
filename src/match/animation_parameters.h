#pragma once

#include <string_view>

/// What the rules and the figures' state machines say to each other.
namespace motion {

// Outfield players. `kBlendVal` picks the clip of whichever state was last asked for.
inline constexpr std::string_view kAction = "action";
inline constexpr std::string_view kMoving = "moving";
inline constexpr std::string_view kIdle = "idle";
inline constexpr std::string_view kCelebration = "celebration";
inline constexpr std::string_view kAirborne = "airborne";
inline constexpr std::string_view kDeath = "Death";
inline constexpr std::string_view kBlendVal = "BlendVal";

inline constexpr float kPassClip = 0, kShotClip = 1, kThrowInClip = 2, kSlideClip = 3, kPowerShotClip = 4;
inline constexpr float kWalkClip = 0, kRunClip = 1, kSprintClip = 2;
inline constexpr float kAlertClip = 0, kWaitingClip = 2;
/// The celebrations up to this one are made on the move.
inline constexpr float kLastMovingCelebration = 2;

// Keepers, who also have `kAction`. Their states are named as their parameters.
inline constexpr std::string_view kWalk = "walk";
inline constexpr std::string_view kThrow = "throw";
inline constexpr std::string_view kShoot = "shoot";
inline constexpr std::string_view kBlend = "Blend";

inline constexpr float kPickUpClip = 1, kHoldClip = 2, kLowCatchClip = 3, kHighCatchClip = 4;
inline constexpr float kLowDiveLeftClip = 5, kHighDiveLeftClip = 6, kLowDiveRightClip = 7, kHighDiveRightClip = 8;
inline constexpr float kRestClip = 10;

}  // namespace motion
