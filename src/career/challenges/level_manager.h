#pragma once

#include <string_view>

/// The values of `LevelManager::Level::challengeType`.
namespace challenges {

inline constexpr std::string_view kTimeLapse = "TimeLapse";
inline constexpr std::string_view kDefend = "DEFEND";
inline constexpr std::string_view kBomb = "BOMB";
inline constexpr std::string_view kWomen = "WOMEN";
inline constexpr std::string_view kAttack = "ATTACK";
inline constexpr std::string_view kPlayers = "PLAYERS";
inline constexpr std::string_view kPass = "PASS";

}  // namespace challenges

struct LevelManager {
    /// How a match starts and, on the world map, what wins it.
    struct Level {
        /// Game seconds already played at the start.
        float timePassed = 0;
        int ownGoals = 0;
        int opponentGoals = 0;
        /// 0 for the first half, 2 for the second.
        int isHalf = 0;
        std::string_view challengeType;
        /// Goals to score, passes in the scoring move, or own players on the pitch, by type.
        int matchGoal = 0;
        /// English; translated where it is shown.
        std::string_view statement;
        /// The level has been won in the current match.
        bool levelUnlocked = false;
    };
};
