/*
 * Stores each unlocked achievement under its own key, beside a player level and a count that rise
 * with it. Unlocking does not check for an earlier unlock, so callers ask `IsAchievementUnlock`
 * first.
 */
#include "career/progress/achievement_manager.h"

#include <string_view>

#include "engine/log.h"
#include "engine/storage/files.h"
#include "state/stored_values.h"

namespace {

// The level starts at 1 and the count at 0, so three unlocks from a fresh start give level 4 and
// count 3.
constexpr StoredInt kPlayerLevel{"playerLevel", 1};
constexpr StoredInt kUnlockedCount{"NumberOfUnlockedAchievements"};

std::string_view keyOf(AchievementManager::AchievementNames achievement) {
    // Indexed by the enumerator's value, so the order must match the enum. The texts are the
    // storage keys, and changing one would lose sight of what is stored under it.
    static constexpr std::string_view kKeys[] = {
        "UNLOCKKNOCKOUT",       "UNLOCKTOURNAMENT", "DRAWAMATCH",    "MAKE7GOALS", "MAKE10GOALS",  "WIN10MATCHES",
        "WIN5CONTINOUSMATHCES", "WINKNOCKOUT",      "WINTOURNAMENT", "WINLEAGUAE", "EARN1000COINS"};
    return kKeys[static_cast<int>(achievement)];
}

}  // namespace

bool AchievementManager::IsAchievementUnlock(AchievementNames achievementName) {
    // Asks whether the key exists, not what value it holds.
    return StoredInt{keyOf(achievementName)}.isSet();
}

void AchievementManager::UnlockAchievement(AchievementNames achievementName) {
    // Spans all three writes, as level, count and key belong together.
    const engine::SaveTransaction together;
    SavePlayerLevel(getPlayerLevel() + 1);
    SaveNumberOfAchivementsUnlocked(getTotalNumberOfAchievementsUnlocked() + 1);
    StoredInt{keyOf(achievementName)}.setAndSave(1);
    engine::log("UNLOCK ACHIEVEMENT  {}", keyOf(achievementName));
}

int AchievementManager::getPlayerLevel() {
    return kPlayerLevel.get();
}

void AchievementManager::SavePlayerLevel(int playerLevel) {
    kPlayerLevel.setAndSave(playerLevel);
}

int AchievementManager::getTotalNumberOfAchievementsUnlocked() {
    return kUnlockedCount.get();
}

void AchievementManager::SaveNumberOfAchivementsUnlocked(int achievements) {
    kUnlockedCount.setAndSave(achievements);
}
