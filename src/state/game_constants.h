#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "state/competition_records.h"
#include "state/team_management.h"

/// The game's fees and prizes, the career state that it holds in memory, and the accessors of what it stores.
/// A stored number that is out of range is read as the nearest one that is not.
class GameConstants {
public:
    enum class Winner { PLAYER, AI, DRAW };
    /// Where the pending rewarded video was asked for.
    enum class AdRewardStates { Pause, MatchEnd, Insufficient, MapLevel, Header, Gift, FREECOINS };

    // Knockout tournament
    static constexpr int suddenDeathTournamentEntryFees = 100;
    static constexpr int suddenDeathTotalMatches = 8;
    static constexpr int coinsToWinSuddenDeathMatch = 20;
    static constexpr int totalCoinEarnKOMatchWin = 160;
    static constexpr int coinsToWinSuddenDeathTournament = 100;
    static constexpr int coinsToRestartSuddenDeathMatch = 100;

    // World cup
    static constexpr int wcTournamentEntryFees = 150;
    static constexpr int wcTotalMatches = 3;
    static constexpr int wcMatchWinPoints = 2, wcMatchDrawPoints = 1, wcMatchLosePoints = 0;
    static constexpr int coinsEarnWCMatchWin = 10, coinsEarnWCMatchDraw = 0, coinsEarnWCMatchLose = 0;
    static constexpr int totalCoinEarnWCMatchWin = 100;
    static constexpr int coinsToRestartwcMatch = 100;
    static constexpr int coinsToWinCup = 300;
    static constexpr int coinsToLooseCup = 100;

    // League
    static constexpr int leaguaeEntryFees = 150;
    static constexpr int leaguaeTotalMatches = 9;
    static constexpr int leaguaeMatchWinPoints = 2, leaguaeMatchDrawPoints = 1, leaguaeMatchLosePoints = 0;
    static constexpr int coinsEarnLeaguaeMatchWin = 150, coinsEarnLeaguaeMatchDraw = 5, coinsEarnLeaguaeMatchLose = 0;
    static constexpr int coinsToWinLeaguae = 200;
    /// What a replay costs on the league's end screen.
    static constexpr int coinsToRestartKnockoutMatch = 100;

    static constexpr int CoinsEarnQuickMatchWin = 40;
    /// Coins to unlock each member of the squad.
    static constexpr std::array PlayerPrice{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 100, 200, 300, 400, 500, 600};

    static constexpr int kKitCount = 12;
    static constexpr int kGrassCount = 6;
    static constexpr std::array<std::string_view, 8> lang{"ENGLISH", "FRENCH",   "CHINESE", "SPANISH",
                                                          "GERMAN",  "JAPANESE", "RUSSIAN", "ITALIAN"};

    static constexpr std::string_view INAPPKEY_REMOVEADS = "com.vantor.sports.disableads";
    static constexpr std::string_view INAPPKEY_PILE_OF_COINS = "com.vantor.sports.pileofcoins";
    static constexpr std::string_view INAPPKEY_BAG_OF_COINS = "com.vantor.sports.bagofcoins";
    static constexpr std::string_view INAPPKEY_SACK_OF_COINS = "com.vantor.sports.sackofcoins";
    static constexpr std::string_view INAPPKEY_PITCHER_OF_COINS = "com.vantor.sports.pitcherofcoins";
    static constexpr std::string_view INAPPKEY_TRUNK_OF_COINS = "com.vantor.sports.trunkofcoins";

    // The squad
    static constexpr int availablePlayersInLineUp = 10;
    static constexpr int availableOpponentsInLineUp = 10;
    static inline std::vector<TeamManagement> teamPlayerList;
    /// The shirt numbers of its first four members.
    static inline std::vector<int> playerNumList;
    static inline std::array<std::string, 10> playerNames{"a", "a", "a", "a", "a", "a", "a", "a", "a", "a"};

    // Skills, from 0 to 100; but once loaded, the performance is a share from 0 to 1.
    static inline float PLAYER_SPEED_VALUE = 70;
    static inline float PLAYER_ATTACK_VALUE = 0;
    static inline float PLAYER_DEFENCE_VALUE = 10;
    static inline float PLAYER_KICK_VALUE = 2;
    static inline float PLAYER_PERFORMANCE_VALUE = 70;
    static inline float ENEMY_SPEED_VALUE = 20;
    static inline float ENEMY_ATTACK_VALUE = 60;
    static inline float ENEMY_DEFENCE_VALUE = 60;

    // What one screen hands to the next
    /// The region whose teams are the opponents.
    static inline std::string selectedContinent = "America";
    /// Team numbers on the world map count from 1.
    static inline int selectedCountry = 0;
    static inline int lastCountryUnlocked = 0;
    static inline int MapLevelNo = 0;
    /// The coins missing for the purchase that just failed.
    static inline int neededCoins = 0;
    static inline AdRewardStates rewardCurrentState = AdRewardStates::Pause;
    static inline Winner winner = Winner::PLAYER;
    static inline std::string managerAdvice;
    static inline int totalConsecutiveLoses = 0;
    static inline int matchesNeedToUpgradeLevel = 5;
    static inline bool isfirstTime = true;
    static inline bool isHalfTimeAnimationRunning = false;
    static constexpr int currentRound = 1;
    static inline int totRounds = 3, totTime = 20;

    // Competitions under way
    /// The knockout round, from 1.
    static inline int suddenDeathMatchNumber = 1;
    /// 0 once knocked out.
    static inline int isSuddenMatchWinner = 0;
    /// Group matches played.
    static inline int wcMatchNumber = 0;
    /// 0 ahead of the semi-final, 1 ahead of the final, 2 after it.
    static inline int wcknockoutMatch = 0;
    static inline int wctournamentSave = 0;
    static inline std::vector<tournamentTeam> wcPlayingTeams, wcKOTeams, wcSFTeams, wcFinalTeams;
    static inline std::string winningTeamName;
    static inline std::string tournamentOppenentTeam;
    static inline int leaguaeSave = 0;
    /// League matches played.
    static inline int leaguaeMatchNumber = 0;
    static inline std::vector<leaguaeTeam> leaguaePlayingTeams;
    static inline std::string leaguaeOppenentTeam;
    static inline std::string OpponentTeamName;

    // These writers save at once.
    static int getCoins();
    /// Takes the new balance, not a difference.
    static void updateCoins(int coins);
    static bool shouldDisplayAds();
    static void turnOffAds();
    static bool isItemUnlocked(std::string_view key);
    static void unlockItem(std::string_view key);
    static void unlockPlayers();
    static int totalNumberOfMatchesPlayed();
    static void recordAMatchPlay();
    /// The wins that the end screens credited; `ControllerScript` keeps the match director's own count.
    static int totalNumberOfMatchesWon();
    static void recordAMatchWon();
    static int totalNumberOfGoals();
    static void recordTotalGoals(int count);
    static int totalNumberOfPasses();
    static void recordTotalPasses(int count);

    // What these write reaches storage with the next save.
    static int isKO_Unlocked();
    static void koUnlock(int unlock);
    /// The world cup and the league share one flag.
    static int isWC_Unlocked();
    static void wcUnlock(int unlock);
    static int isLeaguae_Unlocked() { return isWC_Unlocked(); }
    static void leaguaeUnlock(int unlock) { wcUnlock(unlock); }
    static int getTotalWinsChallenges();
    static void setTotalWinsChallenges(int wins);
    static int getTotalPlayedChallenges();
    static void setTotalPlayedChallenges(int played);
    static int getUniformNumber();
    static void setUniformNumber(int kit);
    static int loadMyLanguage();
    static void saveMyLanguage(int myLanguage);
    /// Switches to the device's language if it is one of `lang`.
    static void getSystemLanguage();
    /// Fills `myRegion`, `team1` and `team1Name` of `ControllerScript`.
    static void loadMySelectedTeam();
    static void saveMySelectedTeam(std::string_view region, int teamIndex);
    static std::string getPlayerName();
    static void setPlayerName(std::string_view name);
    static std::string getPlayerAge();
    static std::string getPlayerCountry();
    static std::string getClubName();
    static bool hasClubName();
    /// The grass chosen for the pitch, from 1.
    static int getGroundNumber();
    static void setGroundNumber(int ground);

    // A `get` copies the stored skill into its member, a `set` stores the member.
    static void getSpeed();
    static void setSpeed();
    static void getDefence();
    static void setDefence();
    static void getAttack();
    static void setAttack();
    static void getKick();
    static void setKick();
    static void getPerformance();
    static void setPerformance();
    static void loadAllPlayerGymValues();

    // The competitions' saves. Tables and counters reach storage together; the resets do not save. A competition
    // whose tables cannot be loaded starts afresh and stays unlocked.
    static void LoadSuddenDeathTournament();
    static void saveSuddenDeathTournament();
    static void SuddenDeathQuitAndResetStaticVariables();
    static void wcLoadtournamentStaticVariablesValue();
    static void wcSavetournamentStaticVariablesValue();
    static void wcQuitAndResetStaticVariables();
    static void wcLoadWinningTeam();
    static void wcSaveWinningTeam();
    static void LoadleaguaeStaticVariablesValue();
    static void SaveleaguaeStaticVariablesValue();
    static void leaguaeQuitAndResetStaticVariables();
    static void resetTournaments();
    static void resetEverything();
};
