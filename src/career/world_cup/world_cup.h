#pragma once

#include <string>

#include "squad/wc_tournament.h"
#include "state/competition_records.h"

/// The rules of the world cup: two groups of four, a semi-final and a final. Its state is in `GameConstants`.
namespace world_cup {

inline constexpr int kGroupSize = 4;

/// The own team is always in group A.
enum class Group { A, B };

/// The values of `GameConstants::wcknockoutMatch`.
enum KnockoutStage { kBeforeSemiFinal, kAfterSemiFinal, kAfterFinal };

/// Loads the saved cup, or draws a new one if none is under way. Afterwards there are eight group records with
/// different names, the own team's first.
void loadtournamentTeams();

/// Best first; teams level on points stay in the order of the draw.
wcTournament groupTable(Group group);
bool isGroupStageOver();

/// The best-placed club of group A that the own team has not met; null if there is none.
tournamentTeam* nextGroupOpponent();

/// Enters the match just played and the other three of the matchday, which must be counted already.
void recordMatchday();

/// The first and second of each group. Of group A's two, the own team is named first.
struct Qualifiers {
    std::string a1PlayerName, a2PlayerName, b1PlayerName, b2PlayerName;
};
Qualifiers qualifiers();

}  // namespace world_cup
