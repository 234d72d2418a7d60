#pragma once

#include <vector>

#include "state/competition_records.h"
#include "state/team_management.h"

/// A stretch of a longer list, to be sorted or read without touching the order of its source.
class wcTournament {
public:
    /// One world-cup group, the semi-finals or the final. These point into the source list, so a change of a record
    /// shows through both; they hold until that list is resized or replaced.
    std::vector<tournamentTeam*> wcTeams;
    /// Squad members as they were when copied. A member is only ever replaced whole, never changed.
    std::vector<TeamManagement> listPlayers;

    /// Append the entries from `start` to `end`, both included. They throw if the list is too short.
    void intialized(std::vector<tournamentTeam>& arr, int start, int end) {
        for (int i = start; i <= end; ++i) wcTeams.push_back(&arr.at(i));
    }
    void initialized(const std::vector<TeamManagement>& arr, int start, int end) {
        for (int i = start; i <= end; ++i) listPlayers.push_back(arr.at(i));
    }
};
