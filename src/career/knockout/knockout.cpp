/*
 * Keeps the round and the still-in flag of the knockout in step between `GameConstants` and the
 * preferences. The questions read only the values in memory, so `load` or `store` has to come
 * first.
 */
#include "career/knockout/knockout.h"

#include <algorithm>

#include "engine/storage/preferences.h"
#include "state/game_constants.h"

namespace knockout {
namespace {

constexpr std::string_view kStillInKey = "isSuddenMatchWinner";
// Rounds count from 1, so with eight of them 9 means that none is left.
constexpr int kAfterLastRound = GameConstants::suddenDeathTotalMatches + 1;

}  // namespace

void load() {
    GameConstants::LoadSuddenDeathTournament();
    // Without a stored flag the player counts as still in.
    GameConstants::isSuddenMatchWinner = engine::prefs::getInt(kStillInKey, 1);
}

void store(int round, bool stillIn) {
    GameConstants::suddenDeathMatchNumber = std::min(round, kAfterLastRound);
    GameConstants::isSuddenMatchWinner = stillIn;
    engine::prefs::setInt(kStillInKey, stillIn);
    GameConstants::saveSuddenDeathTournament();
}

bool isStillIn() {
    return GameConstants::isSuddenMatchWinner == 1;
}

bool areAllRoundsWon() {
    return isStillIn() && GameConstants::suddenDeathMatchNumber == kAfterLastRound;
}

}  // namespace knockout
