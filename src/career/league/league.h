#pragma once

#include "state/competition_records.h"

/// The rules of the league: ten teams, each club met once. The table is `GameConstants::leaguaePlayingTeams`, kept in
/// ascending order of points.
namespace league {

inline constexpr int kTeams = 10;

/// Loads the saved league, or draws a new one if none is under way. Afterwards the table has `kTeams` rows with
/// different names, one of them the own team's.
void loadleaguaeTeams();

/// The lowest club that the own team has not met; null if there is none.
leaguaeTeam* nextOpponent();

/// Enters the match just played and the other clubs' matches, and sorts the table. Does not count the matchday.
void recordMatchday();

/// Also when others have as many points.
bool isOwnTeamOnTop();

}  // namespace league
