#pragma once

/// The measures of the playing area in metres. The centre spot is the origin and the goals lie along z.
namespace pitch {

/// The touch lines lie at x = ±kHalfWidth, the goal lines at z = ±kHalfLength.
inline constexpr float kHalfWidth = 18;
inline constexpr float kHalfLength = 26.5f;

/// Between the posts, under the bar, and from the goal line to the back of the net.
inline constexpr float kGoalWidth = 6.4f;
inline constexpr float kGoalHeight = 2.3f;
inline constexpr float kGoalDepth = 2;
inline constexpr float kPostRadius = 0.08f;

inline constexpr float kCentreCircleRadius = 5;
inline constexpr float kPenaltyAreaHalfWidth = 10.5f;
inline constexpr float kPenaltyAreaDepth = 9;
inline constexpr float kGoalAreaHalfWidth = 5.5f;
inline constexpr float kGoalAreaDepth = 3;
inline constexpr float kPenaltySpotDistance = 6.5f;

/// The advertising boards stand at x = ±kBoardsX and z = ±kBoardsZ.
inline constexpr float kBoardsX = 21.5f;
inline constexpr float kBoardsZ = 31;
inline constexpr float kBoardHeight = 0.9f;

inline constexpr float kBallRadius = 0.12f;

}  // namespace pitch
