#pragma once

#include <array>
#include <string_view>

/// The clips that any figure can play. None of them moves the figure's object: the rules do.
namespace clips {

// Looping gaits, for 1.4, 4.6 and 6.5 m/s
inline constexpr std::string_view kWalk = "walk";
inline constexpr std::string_view kRun = "run";
inline constexpr std::string_view kSprint = "sprint";

// Looping ways to stand
inline constexpr std::string_view kIdle = "IDLE";
/// On his toes, waiting for the ball.
inline constexpr std::string_view kReady = "ready";
inline constexpr std::string_view kDejection = "dejection";
inline constexpr std::array<std::string_view, 4> kIdles{"idle1", "idle2", "idle3", "idle4"};
/// Played once, from and back to plain standing.
inline constexpr std::array<std::string_view, 8> kRests{"rest1", "rest2", "rest3", "rest4",
                                                        "rest5", "rest6", "rest7", "rest8"};

// Played once. The kicks meet a ball that lies 0.6 ahead.
inline constexpr std::string_view kPass = "pass";
inline constexpr std::string_view kShot = "shot";
inline constexpr std::string_view kPowerShot = "power shot";
inline constexpr std::string_view kThrowIn = "throw-in";
inline constexpr std::string_view kSlide = "slide";
/// Thrown into the air by a blast; it loops.
inline constexpr std::string_view kFlail = "flail";
/// Ends lying on the grass.
inline constexpr std::string_view kInjuryFall = "injury fall";

/// They loop. The first three are made for a figure that moves forward at 1 m/s.
inline constexpr std::array<std::string_view, 10> kCelebrations{
    "aeroplane", "finger to the sky", "arms aloft", "jump and punch", "knee drop",
    "backflip",  "strongman",         "robot",      "cradle",         "star jumps"};

// The keeper's looping clips
inline constexpr std::string_view kKeeperStance = "keeper stance";
inline constexpr std::string_view kKeeperWalk = "keeper walk";
/// Standing with the ball in his arms.
inline constexpr std::string_view kKeeperHold = "keeper hold";

// The keeper's clips that play once
inline constexpr std::string_view kCatchLow = "low catch";
inline constexpr std::string_view kCatchHigh = "high catch";
inline constexpr std::string_view kDiveLeftLow = "low dive left";
inline constexpr std::string_view kDiveLeftHigh = "high dive left";
inline constexpr std::string_view kDiveRightLow = "low dive right";
inline constexpr std::string_view kDiveRightHigh = "high dive right";
/// The ball leaves the hand at 0.65 of it.
inline constexpr std::string_view kKeeperThrow = "keeper throw";
/// The foot meets a ball that lies 0.9 ahead at 0.425 of it.
inline constexpr std::string_view kGoalKick = "goal kick";

// Looping, before a match
/// Walks at 1 m/s: plain, waving, applauding and with a raised fist.
inline constexpr std::array<std::string_view, 4> kEntranceWalks{"entrance walk", "waving walk", "clapping walk",
                                                                "saluting walk"};
inline constexpr std::array<std::string_view, 3> kDances{"dance_1", "dance_2", "dance_3"};

}  // namespace clips

namespace clip_events {

inline constexpr std::string_view kPass = "_eventPass";
inline constexpr std::string_view kShoot = "_eventShoot";
inline constexpr std::string_view kThrow = "_eventThrow";
inline constexpr std::string_view kTackle = "_eventTackle";
inline constexpr std::string_view kHitGround = "_eventHitGround";

}  // namespace clip_events

namespace bones {

inline constexpr std::string_view kHips = "Hips";
inline constexpr std::string_view kHead = "Head";
/// The centre of a ball that lies in the right palm.
inline constexpr std::string_view kRightHand = "RightHand";

}  // namespace bones
