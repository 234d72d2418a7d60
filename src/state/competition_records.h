#pragma once

#include <optional>
#include <string>

/// One row of the league table.
struct leaguaeTeam {
    /// A team name or a club code.
    std::string name;
    int pointss = 0;
    int matchNumber = 0;
    int win = 0;
    int lose = 0;
    int draw = 0;
    bool playing = false;
    bool alreadyPlayedWithHost = false;

    bool operator==(const leaguaeTeam&) const = default;
};

/// One team of the world cup: a table row with the name shown for the team.
struct tournamentTeam : leaguaeTeam {
    /// Absent in the group records, which nothing names; the semi-final and final records hold the shown name.
    std::optional<std::string> PlayerName;

    bool operator==(const tournamentTeam&) const = default;
};
