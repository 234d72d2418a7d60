#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Who plays whom, the tables of teams, the player's settings, and the ways from one scene to another.
class ControllerScript {
public:
    template <std::size_t Count>
    using Names = std::array<std::string_view, Count>;

    // A team's name is also the key of its flag.
    static constexpr Names<9> AmericanTeams{"USA",     "Canada", "Panama", "Uruguay",  "Venezuela",
                                            "Jamaica", "Mexico", "Brazil", "Argentina"};
    static constexpr Names<5> OceanicTeams{"Newzealand", "Indonesia", "Fiji", "PNG", "Austrailia"};
    static constexpr Names<7> AfricanTeams{"Angola",  "Ukraine", "South Africa", "Nicaragua",
                                           "Senegal", "Egypt",   "Ivory Coast"};
    static constexpr Names<12> EuropianTeams{"Turkey",  "Poland",  "Russia", "Bulgaria", "France",   "Serbia",
                                             "England", "Ireland", "Italy",  "Spain",    "Portugal", "Germany"};
    static constexpr Names<12> AsianTeams{"China", "Cuba",       "Dominican", "North Korea", "India",       "Iraq",
                                          "Japan", "Kazakhstan", "Pakistan",  "Philippines", "South Korea", "Thailand"};
    static constexpr Names<12> LeagueTeams{"Benefica", "Chelsea", "Dortmund", "Juventus", "Paris",      "Arsenal",
                                           "Sevilla",  "ATL",     "Bayern",   "RMD",      "Manchestor", "Barcelona"};
    /// The codes of the clubs that play in the competitions.
    static constexpr Names<12> getArrayOfTopInternationalTeams{"RMD", "DTN", "BYN", "BAR", "MNO", "JVS",
                                                               "ATL", "LCS", "ARS", "PRS", "MNC", "NPL"};
    /// The names and shirt numbers of a new squad.
    static constexpr Names<15> getArrayOfPlayers{"Tavin", "Brian",  "Rolan",  "Esker", "Dastin",
                                                 "Fish",  "George", "Harris", "Ivan",  "Mohid",
                                                 "Klint", "Hasan",  "Dino",   "Neo",   "Owen"};
    static constexpr Names<15> getNumberOfPlayers{"0", "1", "2",  "3",  "4", "5", "6", "7",
                                                  "8", "9", "10", "22", "2", "4", "0"};

    static constexpr Names<6> kRegions{"America", "Africa", "Asia", "Oceania", "Europe", "League"};
    static constexpr int kLongestTimeFactor = 6;

    /// The own team, as `GameConstants::loadMySelectedTeam` left it.
    static inline std::string myRegion;
    static inline int team1 = 0;
    static inline std::string team1Name;
    /// During a friendly, the side that the player leads in place of the own team.
    static inline std::string guestTeamName;
    /// The opponent's index, which gives its strength and its row of the challenge table.
    static inline int team2 = 0;
    static inline std::string team2Name;

    static inline bool isTeamTired = false;
    static inline bool isTorunament = false;
    static inline bool sprintEnabled = false;
    static inline bool powerEnabled = false;

    /// Empty for a name that is none of `kRegions`.
    static std::span<const std::string_view> teamsOfRegion(std::string_view region);
    /// The name of that opponent in the selected region, clamped to its table. It also gives the opponent the strength
    /// of that index, if there is one.
    static std::string getTeamNameInt(int TeamNumber);
    /// A copy of the club codes, to shuffle.
    static std::vector<std::string> getArrayOfLeagueTeams();
    /// The first three letters in upper case.
    static std::string shortLabelOf(std::string_view teamName);

    // Settings, first-run flags and counters. Every writer saves at once.
    static bool isSoundOn();
    static void toggleSoundOnOff(bool shouldSoundEnabled);
    /// From 1 to `kLongestTimeFactor`.
    static int getGamePlayTimeFactor();
    static void setGamePlayTimeFactor(int factor);
    /// True once the first choice of a team has been made.
    static bool isPlayingFirstTime();
    static void playedFirstTime();
    static bool isClickedFirstTime();
    static void clickedFirstTime();
    static bool hasUserRatedApp();
    static void userHasRatedApp();
    static int totalNumberOfMatchesPlayed();
    static void recordAMatchPlay();
    /// The match director's own count of wins.
    static int totalNumberOfMatchesWon();
    static void recordAMatchWon();

    // Each resumes normal speed, shows the loading overlay and returns while the old scene still runs.
    static void LoadEntranceScene();
    static void LoadGamePlayScene();
    /// Set `MenuManager::state` first: it chooses the screen that opens.
    static void LoadMainMenuScene();
    static void LoadLevelMenuScene();
    static void LoadVictoryMenuScene();
    static void LoadTrainingScene();

    static void displayTutorial();
    /// Opens the line-up after a match, with a tired team and the manager's advice.
    static void lineUpMenuCalled();
};
