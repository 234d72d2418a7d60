#pragma once

/// The counters of the current match. They are never saved.
class GameStatsScript {
public:
    /// The score at the last half time or ending.
    static inline int ownTeamGoals = 0, otherTeamGoals = 0;
    /// The score after the latest goal.
    static inline int ownTempTeamGoals = 0, otherTempTeamGoals = 0;
    static inline int ownTeamAttacks = 0, otherTeamAttacks = 0;
    static inline int ownTeamPasses = 0, otherTeamPasses = 0;
    /// Players whom a bomb has put out of the match.
    static inline int totalOwnPlayerDeaths = 0, totalOpponentDeaths = 0;

    /// Seconds that a bomb stays armed.
    static constexpr float bombExposeTime = 2;

    static void resetStatsData() {
        ownTeamGoals = otherTeamGoals = ownTempTeamGoals = otherTempTeamGoals = 0;
        ownTeamAttacks = otherTeamAttacks = ownTeamPasses = otherTeamPasses = 0;
        totalOwnPlayerDeaths = totalOpponentDeaths = 0;
    }
};
