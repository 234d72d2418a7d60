#pragma once

#include <string_view>

namespace content {

/// The prizes of the three competitions, each on a square.
inline constexpr std::string_view kLeagueTrophy = "Trophies/League";
inline constexpr std::string_view kWorldCupTrophy = "Trophies/WorldCup";
inline constexpr std::string_view kKnockoutTrophy = "Trophies/Knockout";
/// A blank shield, for a place in a bracket that nobody has reached yet.
inline constexpr std::string_view kOpenPlacePicture = "Trophies/OpenPlace";
/// A white, glowing frame.
inline constexpr std::string_view kFramePicture = "Trophies/Frame";
/// White rays that fade outwards.
inline constexpr std::string_view kRaysPicture = "Trophies/Rays";

}  // namespace content
