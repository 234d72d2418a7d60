#pragma once

/// The stored state of the knockout tournament: `GameConstants::suddenDeathMatchNumber` and `isSuddenMatchWinner`.
namespace knockout {

void load();
/// Reaches storage with the next save of the preferences.
void store(int round, bool stillIn);

bool isStillIn();
bool areAllRoundsWon();

}  // namespace knockout
