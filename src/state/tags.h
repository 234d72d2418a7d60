/*
 * Holds the tags by which code finds objects in a running scene, as the line-up call does with
 * engine::findByTag. A text has to equal the tag that the object carries, letter for letter. The
 * compiler can't notice a mismatch, so spellings such as "OponentTeam" and "Scenary" may change
 * only together with the objects.
 */
#pragma once

#include <string_view>

namespace tags {

// On the pitch
inline constexpr std::string_view kOwnPlayer = "PlayerTeam1";
inline constexpr std::string_view kOpponent = "OponentTeam";
// Also the beginning of the opponent keeper's tag, so compare the whole text: a test for the
// prefix would take in both keepers.
inline constexpr std::string_view kOwnKeeper = "GoalKeeper";
inline constexpr std::string_view kOpponentKeeper = "GoalKeeper_Opponent";
inline constexpr std::string_view kBall = "Ball";
inline constexpr std::string_view kBallShadow = "ShadowBall";
inline constexpr std::string_view kReferee = "Referee";
inline constexpr std::string_view kSelectionRing = "PlayerSelected";
inline constexpr std::string_view kOwnEndLine = "Corner_own";
inline constexpr std::string_view kOpponentEndLine = "Corner_opponent";
inline constexpr std::string_view kOwnGoal = "Goal_Trigger_Own";
inline constexpr std::string_view kOpponentGoal = "Goal_Trigger_Opponent";
inline constexpr std::string_view kInitialPositions = "InitialPlayersPositions";
inline constexpr std::string_view kInitialOpponentPositions = "InitialOpponentsPositions";
inline constexpr std::string_view kKickOffPositions = "KickOffPlayersPositions";
inline constexpr std::string_view kKickOffOpponentPositions = "KickOffOpponentsPositions";
inline constexpr std::string_view kTrainingGoal = "goalCube";
inline constexpr std::string_view kScenery = "Scenary";

// Around the match
inline constexpr std::string_view kMainCamera = "MainCamera";
inline constexpr std::string_view kCutScene = "CutScene";
inline constexpr std::string_view kHud = "HUD";
inline constexpr std::string_view kHudButtonListener = "HudButtonListener";
inline constexpr std::string_view kGoalLabel = "GoalLabel";
inline constexpr std::string_view kJoystick = "joystick";
inline constexpr std::string_view kMobileJoystick = "MobileJoystick";

// Menus
inline constexpr std::string_view kHeader = "Header";
inline constexpr std::string_view kHeaderMenu = "Header_menu";
// The same text as scenes::kMainMenuAlias, but this one is for finding an object, not for loading
// a scene.
inline constexpr std::string_view kMainMenu = "MainMenu";
// Differs from kMainMenu only in its capitals, and the two are unequal as strings.
inline constexpr std::string_view kMainMenuLowerCase = "mainmenu";
inline constexpr std::string_view kStoreMenu = "StoreMenu";
inline constexpr std::string_view kSettingsMenu = "settingMenu";
inline constexpr std::string_view kPlayerCustomMenu = "playerCustomMenu";
inline constexpr std::string_view kGymDialog = "PlayerGymDialog";
inline constexpr std::string_view kGymPlayer = "MyPlayer";
inline constexpr std::string_view kNoAdsAlert = "NoAdsAlert";
inline constexpr std::string_view kTitleScreen = "GameListener";
inline constexpr std::string_view kTitleIntro = "Promo";

// Services
inline constexpr std::string_view kAdverts = "UI";

}  // namespace tags
