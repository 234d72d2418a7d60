/*
 * Lists the resource paths of menus, dialogs, effects and other objects that are opened as copies
 * of a template. Some constants share their name with one in scenes or tags but hold a different
 * kind of text, so keep the namespace in front. The compiler can't check a path, and misspelt or
 * spaced ones have to stay as the resources are named.
 */
#pragma once

#include <string_view>

/// The paths that `engine::open` takes.
namespace templates {

// Shell
inline constexpr std::string_view kLoading = "SubMenus/LoadingMenu";
// This opens the menu itself; scenes::kMainMenu loads the scene, and tags::kMainMenu is for
// lookups.
inline constexpr std::string_view kMainMenu = "Menus/MainMenu";
inline constexpr std::string_view kHeader = "SubMenus/Header";
inline constexpr std::string_view kSettings = "Menus/SettingsMenu";
inline constexpr std::string_view kLanguage = "Menus/LanguageSettings";
inline constexpr std::string_view kStore = "Menus/StoreMenu";
inline constexpr std::string_view kProfile = "Menus/PlayerProfileMenu";
inline constexpr std::string_view kPostCustomization = "Menus/PostCustomizationMenu";
// In spite of its folder this is a path for engine::open, not a scene name to load.
inline constexpr std::string_view kTitleIntro = "Scenes/Promo";
// This and the next two have namesakes in scenes. Those hold the bare name, without the folder,
// and can't replace these.
inline constexpr std::string_view kPunchTutorial = "Extras/PunchTutorial";
inline constexpr std::string_view kPlayMode = "Extras/PlayMode";
inline constexpr std::string_view kColourPicker = "Extras/ColourPicker";

// Dialogs
inline constexpr std::string_view kAlert = "SubMenus/AlertDialog";
inline constexpr std::string_view kEntryFee = "SubMenus/EntryFeeDialog";
// The spelling "Amout" belongs to the path.
inline constexpr std::string_view kInsufficientCoins = "SubMenus/InsufficientAmoutDialog";
inline constexpr std::string_view kNoVideoAlert = "Menus/NoVideoAlert";
inline constexpr std::string_view kToast = "SubMenus/Toast";

// Squad
inline constexpr std::string_view kTeamSelection = "Menus/TeamSelectionMenu";
inline constexpr std::string_view kRegionTeamSelection = "Menus/RegionTeamSelectionMenu";
inline constexpr std::string_view kGym = "Menus/PlayerGymMenu";
inline constexpr std::string_view kPlayerCustomization = "Menus/PlayerCustomizationMenu";
inline constexpr std::string_view kLineUp = "Menus/PlayerLineUpMenu";
inline constexpr std::string_view kPlayerNames = "Menus/PlayerNameListMenu";
inline constexpr std::string_view kFormation = "Menus/PlayerConfigurationMenu";
inline constexpr std::string_view kEfficiency = "Menus/PlayerEfficiencyMenu";
inline constexpr std::string_view kOwnName = "Extras/TeamPlayerName";
inline constexpr std::string_view kPlayerSetUp = "Extras/SetupMyPlayer";
inline constexpr std::string_view kKitSlider = "Extras/UniformColorChange";

// Single matches
inline constexpr std::string_view kVersus = "Menus/VersusMenu";
inline constexpr std::string_view kVersus3d = "SubMenus/VersusMenu3d";
inline constexpr std::string_view kQuickMatchEnd = "SubMenus/QuickMatchEndMenuManager";

// World map and map scene
inline constexpr std::string_view kWorldMap = "Menus/WorldMapMenu";
inline constexpr std::string_view kStadiumSelection = "Menus/StadiumSelectionMenu";
// A separate template from kWorldMap, so a change to one of the two paths does not reach the
// other.
inline constexpr std::string_view kWorldMapTwin = "Menus/WorldMapMenuClassic";
inline constexpr std::string_view kCountrySelection = "Menus/CountrySelectionMenu";
inline constexpr std::string_view kMapSelection = "Menus/MapSelectionMenu";

// Competitions
inline constexpr std::string_view kCareerHub = "Menus/CareerMenu";
inline constexpr std::string_view kAchievements = "Menus/PlayerAchievementMenu";
inline constexpr std::string_view kLeagueTable = "Menus/LeaguaeLevelsMenu";
// Opening this screen records the matchday. GameConstants::winner has to be set before, and
// opening it again counts another match.
inline constexpr std::string_view kLeagueMatchEnd = "SubMenus/MatchEndMenu_Leaguae";
inline constexpr std::string_view kLeagueFinalDialog = "SubMenus/leaguaeFinalDialog";
inline constexpr std::string_view kWorldCupGroups = "Menus/wcGroupStage";
inline constexpr std::string_view kWorldCupKnockouts = "Menus/wcKnockOuts";
// Opening this screen records the result by GameModeManager::mode: in WORLDCUP mode it goes into
// the group table, in QUARTERFINAL mode it leaves that table's record alone.
inline constexpr std::string_view kWorldCupMatchEnd = "SubMenus/WCMatchEndMenuManager";
// Opening this again after the prize has been collected pays nothing more.
inline constexpr std::string_view kWorldCupFinalDialog = "SubMenus/wcFinalDialog";
inline constexpr std::string_view kWorldCupLoss = "SubMenus/wcLossMenu";
// Differs from kKnockoutBracketTwin only by the "Ui" in that path.
inline constexpr std::string_view kKnockoutBracket = "Menus/SuddenDeathMenu";
inline constexpr std::string_view kKnockoutMatchEnd = "SubMenus/KOMatchEndMenuManager";
inline constexpr std::string_view kKnockoutFinalDialog = "SubMenus/koFinalDialog";
inline constexpr std::string_view kKnockoutBracketTwin = "Menus/UiSuddenDeathMenu";
// Agreeing here with too few coins starts no match and leaves the coins and the tables as they
// were.
inline constexpr std::string_view kWorldCupRematch = "SubMenus/wcLooseAlert";

// Four-round ladder
inline constexpr std::string_view kLadder = "Menus/TournamentMenu";
inline constexpr std::string_view kLadderTeamSelect = "Menus/TeamSelectMenu";
inline constexpr std::string_view kLadderMatchEnd = "SubMenus/MatchEndMenu_Tournament";

// Around the match
inline constexpr std::string_view kPause = "SubMenus/PauseMenu";
inline constexpr std::string_view kRoundUp = "SubMenus/SummaryMenu";
inline constexpr std::string_view kOldRoundUp = "SubMenus/OldSummaryMenu";

// On the pitch
inline constexpr std::string_view kBomb = "Prefabs/Bomb";
inline constexpr std::string_view kBombPrint = "Prefabs/BombPrint";
inline constexpr std::string_view kExplosion = "Effects/Explosion";
inline constexpr std::string_view kCoinBurst = "Effects/CashExplode";
// The space is part of the path.
inline constexpr std::string_view kGoalRain = "Effects/Rain Effect";
/// Followed by the opponent's number.
inline constexpr std::string_view kOpponentModel = "Prefabs/Opponents/Opponent_";

// Services
inline constexpr std::string_view kRateUs = "SubMenus/RateUsDialog";
inline constexpr std::string_view kEarnCoins = "Menus/EarnCoinsMenu";
inline constexpr std::string_view kAdController = "AdController";
inline constexpr std::string_view kPushNotification = "PushNotification";
inline constexpr std::string_view kNoPromotion = "GameStores/No-Widget";

}  // namespace templates
