#pragma once

#include <string>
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
