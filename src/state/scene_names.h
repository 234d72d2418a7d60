/*
 * Names the scenes for the loading calls, such as those of ControllerScript, so that a misspelt
 * constant fails to compile. The texts themselves get no such check: each has to equal the name
 * under which the engine knows the scene. They follow no common pattern, so copy them exactly.
 */
#pragma once

#include <string_view>

namespace scenes {

inline constexpr std::string_view kSplash = "Splash";
inline constexpr std::string_view kPlugin = "PluginScene";
inline constexpr std::string_view kMainMenu = "MainMenuScene";
/// Another name of `kMainMenu`.
inline constexpr std::string_view kMainMenuAlias = "MainMenu";
inline constexpr std::string_view kMap = "MapScene";
inline constexpr std::string_view kEntrance = "EntranceScene";
// The tutorial loads this scene as well; only GameModeManager::mode tells it from a match.
inline constexpr std::string_view kMatch = "Football_Match";
inline constexpr std::string_view kTraining = "Training_Match";
// The space is part of the name.
inline constexpr std::string_view kVictory = "Victory Scene";
inline constexpr std::string_view kSelectTeams = "SelectTeams";
// Easily confused with kSelectTeams, whose text is the similar "SelectTeams".
inline constexpr std::string_view kLadder = "TeamSelectionScene";
inline constexpr std::string_view kGallery = "Gallery";
inline constexpr std::string_view kStadiumTour = "StadiumTour";

// Developer scenes of the presentation
inline constexpr std::string_view kLegacyControls = "LegacyControls";
inline constexpr std::string_view kFollowCamera = "FollowCamera";
inline constexpr std::string_view kChaseCamera = "ChaseCamera";
inline constexpr std::string_view kPanelMenu = "PanelMenu";
inline constexpr std::string_view kPanelPlay = "PanelPlay";
inline constexpr std::string_view kPunchTutorial = "PunchTutorial";
inline constexpr std::string_view kPlayMode = "PlayMode";
inline constexpr std::string_view kColourPicker = "ColourPicker";

}  // namespace scenes
