#pragma once

#include <algorithm>
#include <array>

/// Prices in coins.
class itemsPriceMenu {
public:
    static constexpr std::array playerGymUpgradeLevel{0, 10, 20, 30, 40, 80, 100, 150, 200, 300, 500};
    /// By the opponent's index on the versus screen.
    static constexpr std::array unlockEnemyPrice{450, 400, 300, 200, 150, 100, 100, 70, 50, 0};

    /// The price of the next gym level of a skill that stands at that value.
    static constexpr int nextGymLevelPrice(float skill) {
        return playerGymUpgradeLevel[std::clamp<int>(static_cast<int>(skill / 10) + 1, 0,
                                                     playerGymUpgradeLevel.size() - 1)];
    }
};
