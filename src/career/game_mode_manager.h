#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

/// What kind of match is being played, and the draw of the four-round ladder.
class GameModeManager {
public:
    enum class GameMode {
        NONE,
        QUICK_MATCH,
        WORLDMAP,
        TUTORIAL,
        DAILY_CHALLENGE,
        TOURNAMENT,
        WORLDCUP,
        LEAGUE,
        /// The knockout tournament.
        SUDDEN_DEATH,
        /// The world cup's semi-final and final.
        QUARTERFINAL,
        WCKNOCKOUTS,
        TRAINING,
        KNOCKOUT,
        /// A match from the map scene.
        MAP,
    };

    /// Set by the screen through which the player enters a mode; the main menu sets it back.
    static inline GameMode mode = GameMode::NONE;

    /// As the enumeration spells them, in its order.
    static constexpr std::array<std::string_view, 14> kModeNames{
        "NONE",   "QUICK_MATCH",  "WORLDMAP",     "TUTORIAL",    "DAILY_CHALLENGE", "TOURNAMENT", "WORLDCUP",
        "LEAGUE", "SUDDEN_DEATH", "QUARTERFINAL", "WCKNOCKOUTS", "TRAINING",        "KNOCKOUT",   "MAP"};
    static std::string_view modeName() { return kModeNames[static_cast<int>(mode)]; }

    // The ladder; its rounds count from 0.
    static constexpr int tournamentTotalMatches = 4;
    static inline int tournamentMatchNumber = 0;
    static inline std::vector<std::string> tornamentPlayingTeams;

    static std::string tournamentMatchTitle(int matchNumber);
    static std::string tournamentTeamsSkillLevelPercentage(int matchNumber);
    /// Draws at least one more opponent, and goes on until there is one for every round.
    static void tournamentRandomTeamSelection();
    static void tournamentQuitAndResetStaticVariables();
};

using GameMode = GameModeManager::GameMode;
