#pragma once

#include <string_view>

namespace content {

// The pictures of the main menu's tiles, each on a square.
inline constexpr std::string_view kQuickMatchArt = "Menu/QuickMatch";
inline constexpr std::string_view kWorldMapArt = "Menu/WorldMap";
inline constexpr std::string_view kDailyArt = "Menu/Daily";
inline constexpr std::string_view kFriendlyArt = "Menu/Friendly";
inline constexpr std::string_view kTourArt = "Menu/Tour";
inline constexpr std::string_view kTrainingArt = "Menu/Training";
/// Pale beams to lay over a coloured tile.
inline constexpr std::string_view kTileBeamsPicture = "Menu/Beams";
/// The burst between the two sides of the versus screen.
inline constexpr std::string_view kVersusArt = "Menu/Versus";

}  // namespace content
