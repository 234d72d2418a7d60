#pragma once

/// The stored achievements and the player level.
class AchievementManager {
public:
    enum class AchievementNames {
        UNLOCKKNOCKOUT,
        UNLOCKTOURNAMENT,
        DRAWAMATCH,
        MAKE7GOALS,
        MAKE10GOALS,
        WIN10MATCHES,
        WIN5CONTINOUSMATHCES,
        WINKNOCKOUT,
        WINTOURNAMENT,
        WINLEAGUAE,
        EARN1000COINS
    };

    static bool IsAchievementUnlock(AchievementNames achievementName);
    /// Also raises the player level and the count, so ask `IsAchievementUnlock` first.
    static void UnlockAchievement(AchievementNames achievementName);

    static int getPlayerLevel();
    static void SavePlayerLevel(int playerLevel);
    static int getTotalNumberOfAchievementsUnlocked();
    static void SaveNumberOfAchivementsUnlocked(int achievements);
};
