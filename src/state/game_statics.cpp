#include "state/game_statics.h"

#include "career/challenges/core_levels.h"
#include "career/game_mode_manager.h"
#include "match/core_game.h"
#include "match/goal_keeper.h"
#include "match/hazards/death_player_record_script.h"
#include "match/training/player_training_manager.h"
#include "presentation/entrance/entrance_scene_manager.h"
#include "presentation/hud/goal_hud.h"
#include "presentation/scenery/ground_textures.h"
#include "services/ad_constants.h"
#include "services/adverts/ad_controller.h"
#include "services/adverts/adload_plist_json_data.h"
#include "services/adverts/admob_ad_listener.h"
#include "services/analytics/analytic_constants.h"
#include "shell/alert_dialog_manager.h"
#include "shell/extras/menu_panels.h"
#include "shell/extras/play_panels.h"
#include "shell/insufficient_amount_dialog_listener.h"
#include "shell/match_fee_dialog_listener.h"
#include "shell/menu_manager.h"
#include "shell/no_video_alert_dialog_manager.h"
#include "shell/start_up_game_listener.h"
#include "shell/store_menu_listener.h"
#include "squad/extras/uniform_color_change.h"
#include "squad/line_up/player_line_up_manager.h"
#include "squad/line_up/substitute_players_list.h"
#include "squad/pre_match/player_configuration_manager.h"
#include "squad/pre_match/player_name_list_menu.h"
#include "state/controller_script.h"
#include "state/game_constants.h"
#include "state/game_stats_script.h"

// Every object has gone before a launch begins, so the statics that are handles already read as empty, as in a new
// process, and need no entry here.
const engine::StartingValues GameStatics::atStart_{
    CoreLevels::levelsArray,
    CoreLevels::set_,
    GameModeManager::mode,
    GameModeManager::tournamentMatchNumber,
    GameModeManager::tornamentPlayingTeams,
    CoreGame::configState,
    CoreGame::gameTime,
    GoalKeeper::keeperThrow,
    DeathPlayerRecordScript::deathPlayerName,
    DeathPlayerRecordScript::deathCount,
    PlayerTrainingManager::state,
    EntranceSceneManager::RandomOpponentShirt,
    GoalHud::totalGoals,
    GoalHud::flag,
    GoalHud::teamName,
    GroundTextures::TexturesNumber,
    AdConstants::admobAppID,
    AdConstants::admobBanner,
    AdConstants::admobStatic,
    AdConstants::admobVideo,
    AdConstants::admobRewarded,
    AdConstants::tamselAppID,
    AdConstants::tamselVideoID,
    AdConstants::tamselRewardedVideoID,
    AdConstants::fbBannerID,
    AdConstants::fbInterstitial,
    AdConstants::fbRewardedID,
    AdConstants::packageName,
    AdConstants::promotedGameLink,
    AdConstants::developerAccountLink,
    AdConstants::moreGamesPreferenceItem,
    AdConstants::mainmenucount,
    AdConstants::gameovercount,
    AdConstants::pausemenucount,
    AdConstants::onbecomeactivecount,
    AdConstants::onplayingcount,
    AdConstants::mainmenucount_local,
    AdConstants::gameovercount_local,
    AdConstants::pausemenucount_local,
    AdConstants::onbecomeactivecount_local,
    AdConstants::onplayingcount_local,
    AdConstants::onBecomeActiveValues,
    AdConstants::onMainMenuValues,
    AdConstants::onPlayingValues,
    AdConstants::onPauseValues,
    AdConstants::onHalfSummaryMenuValues,
    AdConstants::onGameoverValues,
    AdConstants::onRewardedValues,
    AdConstants::adAfterPlay,
    AdConstants::timeToDelayAds,
    AdConstants::shouldBannerShowInMatch,
    AdConstants::currentState,
    AdConstants::isfirstTime,
    AdConstants::showAd,
    AdConstants::isRewardedAd,
    AdConstants::sawRewardedAd,
    AdController::gaveRewardMethod,
    AdController::noRewardedVideoMethod,
    AdloadPlistJsonData::isInternetConnected,
    AdmobAdListener::OnLoadedBannerTrue,
    AnalyticConstants::MaximumLevelPlayed,
    AnalyticConstants::initialMaximumLevelPlayed,
    AlertDialogManager::AlertDialogConfirmButtonClicked,
    AlertDialogManager::descriptionText,
    AlertDialogManager::enableCloseButton,
    MenuListineer::currentState,
    GamePlayListineer::currentState,
    InsufficientAmountDialogListener::AlertDialogConfirmButtonClicked,
    InsufficientAmountDialogListener::descriptionText,
    InsufficientAmountDialogListener::offersUnlock_,
    MatchFeeDialogListener::AlertDialogConfirmButtonClicked,
    MatchFeeDialogListener::descriptionText,
    MatchFeeDialogListener::winningPrizeValue,
    MatchFeeDialogListener::rewardValue,
    MatchFeeDialogListener::enableCloseButton,
    MenuManager::state,
    MenuManager::subState,
    MenuManager::homeWasAskedFor_,
    NoVideoAlertDialogManager::descriptionText,
    StartUpGameListener::alreadyLoaded,
    StoreMenuListener::state,
    UniformColorChange::speedVal,
    PlayerLineUpManager::playerToSubstitute,
    SubstitutePlayersList::subPlayerClicked,
    PlayerConfigurationManager::ownteamLineUp,
    PlayerConfigurationManager::opponentTeamLineUp,
    PlayerNameListMenu::state,
    ControllerScript::myRegion,
    ControllerScript::team1,
    ControllerScript::team1Name,
    ControllerScript::guestTeamName,
    ControllerScript::team2,
    ControllerScript::team2Name,
    ControllerScript::isTeamTired,
    ControllerScript::isTorunament,
    ControllerScript::sprintEnabled,
    ControllerScript::powerEnabled,
    GameConstants::teamPlayerList,
    GameConstants::playerNumList,
    GameConstants::playerNames,
    GameConstants::PLAYER_SPEED_VALUE,
    GameConstants::PLAYER_ATTACK_VALUE,
    GameConstants::PLAYER_DEFENCE_VALUE,
    GameConstants::PLAYER_KICK_VALUE,
    GameConstants::PLAYER_PERFORMANCE_VALUE,
    GameConstants::ENEMY_SPEED_VALUE,
    GameConstants::ENEMY_ATTACK_VALUE,
    GameConstants::ENEMY_DEFENCE_VALUE,
    GameConstants::selectedContinent,
    GameConstants::selectedCountry,
    GameConstants::lastCountryUnlocked,
    GameConstants::MapLevelNo,
    GameConstants::neededCoins,
    GameConstants::rewardCurrentState,
    GameConstants::winner,
    GameConstants::managerAdvice,
    GameConstants::totalConsecutiveLoses,
    GameConstants::matchesNeedToUpgradeLevel,
    GameConstants::isfirstTime,
    GameConstants::isHalfTimeAnimationRunning,
    GameConstants::totRounds,
    GameConstants::totTime,
    GameConstants::suddenDeathMatchNumber,
    GameConstants::isSuddenMatchWinner,
    GameConstants::wcMatchNumber,
    GameConstants::wcknockoutMatch,
    GameConstants::wctournamentSave,
    GameConstants::wcPlayingTeams,
    GameConstants::wcKOTeams,
    GameConstants::wcSFTeams,
    GameConstants::wcFinalTeams,
    GameConstants::winningTeamName,
    GameConstants::tournamentOppenentTeam,
    GameConstants::leaguaeSave,
    GameConstants::leaguaeMatchNumber,
    GameConstants::leaguaePlayingTeams,
    GameConstants::leaguaeOppenentTeam,
    GameConstants::OpponentTeamName,
    GameStatsScript::ownTeamGoals,
    GameStatsScript::otherTeamGoals,
    GameStatsScript::ownTempTeamGoals,
    GameStatsScript::otherTempTeamGoals,
    GameStatsScript::ownTeamAttacks,
    GameStatsScript::otherTeamAttacks,
    GameStatsScript::ownTeamPasses,
    GameStatsScript::otherTeamPasses,
    GameStatsScript::totalOwnPlayerDeaths,
    GameStatsScript::totalOpponentDeaths,
};
