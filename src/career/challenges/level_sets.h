#pragma once

#include <array>

#include "career/challenges/level_manager.h"

namespace challenges {

/// A row for each opponent index.
using LevelSet = std::array<LevelManager::Level, 13>;

// Start in game seconds, own goals, opponent goals, half, type, target, statement.

/// America, Oceania and Europe.
inline constexpr LevelSet kSetA{{
    {0, 0, 0, 0, kTimeLapse, 1, "Score a goal to win first challenge"},
    {4500, 0, 0, 2, kDefend, 2, "Defend the goal post to win"},
    {1000, 1, 0, 0, kBomb, 0, "Escape the hurdles to save your players from injuries"},
    {4200, 3, 3, 2, kWomen, 2, "Win a match against women team"},
    {2000, 0, 3, 0, kAttack, 0, "Team in a serious problem,save your team"},
    {4500, 0, 0, 2, kTimeLapse, 1, "Score 1 goal in last 15 mins"},
    {4500, 4, 3, 2, kDefend, 2, "Its almost half time passed, Defend well to win"},
    {4200, 3, 3, 2, kPlayers, 4, "6 players got injured, Win a match with only 4 players"},
    {4500, 0, 0, 2, kTimeLapse, 2, "Score 2 goals in last 15 mins"},
    {4300, 0, 1, 2, kWomen, 2, "Women team is winning, Make a strategy to win against women"},
    {500, 2, 3, 0, kPass, 5, "goal with minimum 5 passes required in a match"},
    {3400, 0, 0, 2, kPass, 10, "Score a goal with minimum 10 passes"},
    {0, 2, 4, 0, kBomb, 0, "Escape the hurdles to save your players from injuries"},
}};

/// Every other region.
inline constexpr LevelSet kSetB{{
    {0, 2, 4, 0, kBomb, 0, "save your player from being injured"},
    {4000, 1, 3, 2, kWomen, 2, "Women team is winning, Make a strategy to win against women"},
    {4800, 3, 3, 2, kAttack, 0, "Last 10 minutes, score level. win a match"},
    {1500, 2, 1, 0, kBomb, 0, "Escape the hurdles to save your players from injuries"},
    {2000, 0, 5, 0, kAttack, 0, "Team in a serious problem,save your team"},
    {500, 2, 3, 0, kPass, 5, "goal with minimum 5 passes required in a match"},
    {4500, 0, 0, 2, kTimeLapse, 2, "Score 2 goal in last 15 mins"},
    {5000, 3, 3, 2, kWomen, 2, "Win a match against women team"},
    {4500, 4, 3, 2, kDefend, 2, "Its almost half time passed, Defend well to win"},
    {3400, 0, 0, 2, kPass, 10, "Score a goal with minimum 10 passes"},
    {4500, 2, 0, 2, kDefend, 2, "You are winning, defend to win"},
    {2000, 2, 3, 0, kPlayers, 4, "Win a match with only 4 players"},
    {5000, 0, 1, 2, kAttack, 0, "Lead the scores to win the match"},
}};

}  // namespace challenges
