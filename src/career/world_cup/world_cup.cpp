/*
 * Keeps the state of the world cup: the draw, the results of each matchday, the tables and the
 * teams that go through. All of it works on one shared list of eight teams, with the own team at
 * index 0, group A in 0 to 3 and group B in 4 to 7. loadtournamentTeams has to run before the
 * rest, as it guarantees a full list. Tables are sorted views of that list, which itself keeps the
 * order of the draw.
 */
#include "career/world_cup/world_cup.h"

#include <span>

#include "career/competitions/standings.h"
#include "engine/log.h"

namespace world_cup {
namespace {

constexpr StoredInt kSeed{"wcSeed"};
constexpr int kTeams = 2 * kGroupSize;

/// The points of group B's teams, in the order of the draw, by matchday and by the toss of a coin.
constexpr int kGroupBResults[GameConstants::wcTotalMatches][2][kGroupSize] = {
    {{1, 0, 2, 1}, {0, 2, 0, 2}},
    {{2, 0, 0, 2}, {2, 0, 2, 0}},
    {{1, 1, 0, 2}, {2, 0, 2, 0}},
};

auto& teams = GameConstants::wcPlayingTeams;

/// Always the same draw: the own team, then the clubs from the seventh code down to the first.
void tournamentRandomTeamSelection() {
    engine::log("//////////   {}", ControllerScript::team1Name);
    teams.clear();
    GameConstants::wcSFTeams.clear();
    GameConstants::wcFinalTeams.clear();
    GameConstants::wcMatchNumber = 0;
    GameConstants::wcknockoutMatch = kBeforeSemiFinal;

    // The own team must go in first, since the other functions take the front as the own row.
    // Codes 7 to 5 then complete group A, and 4 to 1 make up group B.
    teams.push_back({{.name = ControllerScript::team1Name}});
    for (int code = kTeams - 1; code > 0; --code)
        teams.push_back({{.name = std::string(standings::kClubCodes[code]), .matchNumber = code}});
    standings::drawSeed(kSeed);
}

/// Carries the own row over to the own team's present name, in the groups and in all that refers to them.
void adoptStoredCup() {
    // The old names are copied first, because adopting the table may change them and the other
    // records still use them.
    const std::vector<tournamentTeam> before = teams;
    standings::adoptTable(teams, teams.front());
    // Finds the old name's position and takes the name now at that position. A name that was not
    // in the table stays unchanged.
    const auto follow = [&](std::string& name) {
        const auto old = std::ranges::find(before, name, &tournamentTeam::name);
        if (old != before.end()) name = teams[old - before.begin()].name;
    };
    for (auto* round : {&GameConstants::wcSFTeams, &GameConstants::wcFinalTeams}) {
        for (tournamentTeam& team : *round) {
            follow(team.name);
            if (team.PlayerName) follow(*team.PlayerName);
        }
    }
    follow(GameConstants::winningTeamName);
}

/// The club that the group screen chose; failing that, the one that it would choose.
tournamentTeam& currentOpponent() {
    // Group A without the own team.
    const auto clubs = std::span(teams).subspan(1, kGroupSize - 1);
    const auto chosen = std::ranges::find(clubs, GameConstants::tournamentOppenentTeam, &tournamentTeam::name);
    // A stored choice that was already met must not be played again, so the next unmet club is
    // preferred.
    if (chosen != clubs.end() && standings::isStillToMeet(*chosen)) return *chosen;
    if (tournamentTeam* next = nextGroupOpponent()) return *next;
    return chosen != clubs.end() ? *chosen : clubs.front();
}

void assigntournamentPointsToOtherTeams(engine::Random& chance) {
    // The matchday must already be counted, so that 1 reads the first row. There, toss 0 gives
    // teams 4 to 7 the points 1, 0, 2 and 1.
    const auto& points = kGroupBResults[GameConstants::wcMatchNumber - 1][chance.integer(0, 1)];
    for (int i = 0; i < kGroupSize; ++i) standings::award(teams[kGroupSize + i], points[i]);
}

// The two clubs of group A that are neither the own team nor its opponent play each other. The
// opponent is recognised by address, so it must be an element of the shared list and not a copy.
void assigntournamentPointsToMyGroupTeams(const tournamentTeam& opponent, engine::Random& chance) {
    constexpr int kPointsOfFirst[] = {standings::kLossPoints, standings::kWinPoints, standings::kDrawPoints};
    std::vector<tournamentTeam*> pair;
    for (int i = 1; i < kGroupSize; ++i) {
        if (&teams[i] != &opponent) pair.push_back(&teams[i]);
    }
    standings::recordMatch(*pair[0], *pair[1], kPointsOfFirst[chance.integer(0, 2)]);
}

}  // namespace

void loadtournamentTeams() {
    GameConstants::loadMySelectedTeam();
    GameConstants::wcLoadtournamentStaticVariablesValue();
    // A list of any other size is replaced by a new draw, which also ensures the front row that
    // adoptStoredCup needs.
    if (teams.size() != kTeams) tournamentRandomTeamSelection();
    // While group matches remain, a knockout counter left over from before cannot count.
    if (!isGroupStageOver()) GameConstants::wcknockoutMatch = kBeforeSemiFinal;
    adoptStoredCup();
}

wcTournament groupTable(Group group) {
    const int first = group == Group::A ? 0 : kGroupSize;
    wcTournament table;
    // The last index is included: 0 to 3 for group A, 4 to 7 for group B.
    table.intialized(teams, first, first + kGroupSize - 1);
    // Stable, so teams level on points keep the order of the draw, and in group A the own team
    // wins every tie.
    std::ranges::stable_sort(table.wcTeams, std::greater{}, &tournamentTeam::pointss);
    return table;
}

bool isGroupStageOver() {
    return GameConstants::wcMatchNumber == GameConstants::wcTotalMatches;
}

// Goes through the table by points, so it finds the highest-placed club not yet met, or null when
// there is none.
tournamentTeam* nextGroupOpponent() {
    for (tournamentTeam* team : groupTable(Group::A).wcTeams) {
        if (standings::isStillToMeet(*team)) return team;
    }
    return nullptr;
}

// Expects wcMatchNumber to include the match just played. The opponent is looked up before it is
// marked as met, since the lookup depends on that mark.
void recordMatchday() {
    tournamentTeam& opponent = currentOpponent();
    opponent.alreadyPlayedWithHost = true;
    standings::recordMatch(teams.front(), opponent, standings::ownPoints());

    // One generator serves both calls below, so swapping them would change the results a seed
    // produces.
    engine::Random chance = standings::matchdayChance(kSeed, GameConstants::wcMatchNumber);
    assigntournamentPointsToOtherTeams(chance);
    assigntournamentPointsToMyGroupTeams(opponent, chance);
}

Qualifiers qualifiers() {
    auto a = groupTable(Group::A).wcTeams;
    const auto b = groupTable(Group::B).wcTeams;
    // Puts a qualified own team first even when it came second, which the group screen and the
    // bracket rely on. In third or fourth place it is not in the result at all.
    if (standings::isOwn(*a[1])) std::swap(a[0], a[1]);
    return {a[0]->name, a[1]->name, b[0]->name, b[1]->name};
}

}  // namespace world_cup
