#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/random.h"
#include "state/controller_script.h"
#include "state/game_constants.h"
#include "state/stored_values.h"

/// What the league table and the world-cup groups have in common. `Team` is the record of either.
namespace standings {

inline constexpr int kWinPoints = GameConstants::leaguaeMatchWinPoints;
inline constexpr int kDrawPoints = GameConstants::leaguaeMatchDrawPoints;
inline constexpr int kLossPoints = GameConstants::leaguaeMatchLosePoints;
static_assert(kWinPoints == GameConstants::wcMatchWinPoints && kDrawPoints == GameConstants::wcMatchDrawPoints &&
              kLossPoints == GameConstants::wcMatchLosePoints);

inline constexpr auto& kClubCodes = ControllerScript::getArrayOfTopInternationalTeams;

/// Makes that club the opponent of the coming match. A name that is no club code leaves the index as it is.
void chooseOpponent(const std::string& club);

/// The own team's points for the match just played.
int ownPoints();

/// Chance for the matches that nobody plays. It depends only on the competition's stored seed and the matchday, so
/// neither a replay nor a restart of the game changes the other clubs' results.
engine::Random matchdayChance(const StoredInt& seed, int matchday);
void drawSeed(const StoredInt& seed);

template <class Team>
bool isOwn(const Team& team) {
    return team.name == ControllerScript::team1Name;
}

template <class Team>
bool isStillToMeet(const Team& team) {
    return !team.alreadyPlayedWithHost && !isOwn(team);
}

template <class Team>
void award(Team& team, int points) {
    team.pointss += points;
    ++(points == kWinPoints ? team.win : points == kDrawPoints ? team.draw : team.lose);
}

template <class Team>
void recordMatch(Team& first, Team& second, int pointsOfFirst) {
    award(first, pointsOfFirst);
    award(second, kWinPoints - pointsOfFirst);
}

template <class Team>
void markAsPlaying(std::vector<Team>& table, int matchNumber) {
    const auto current = std::ranges::find(table, matchNumber, &Team::matchNumber);
    if (current != table.end()) current->playing = true;
}

/// Makes a stored table fit to play on: `own` takes the own team's present name, a club whose name is taken or unknown
/// gets a spare code, and counts are brought within reason.
template <class Team>
void adoptTable(std::vector<Team>& table, Team& own) {
    constexpr int kLargestCount = 99;
    // The codes that the world cup's draw leaves out come first.
    constexpr std::size_t kFirstSpareCode = 8;

    own.name = ControllerScript::team1Name;
    const auto bearers = [&](std::string_view name) { return std::ranges::count(table, name, &Team::name); };
    for (Team& team : table) {
        for (int* count : {&team.pointss, &team.win, &team.lose, &team.draw})
            *count = std::clamp(*count, 0, kLargestCount);
        if (&team == &own || (std::ranges::count(kClubCodes, team.name) == 1 && bearers(team.name) == 1)) continue;
        std::size_t spare = kFirstSpareCode;
        while (bearers(kClubCodes[spare]) > 0) spare = (spare + 1) % kClubCodes.size();
        team.name = kClubCodes[spare];
    }
}

}  // namespace standings
