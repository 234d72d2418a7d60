/*
 * Draws, resumes and advances a league whose state lives in one shared table. Loading must come
 * first, because the other functions dereference the own row without checking that it exists. A
 * matchday then enters the own result, pairs off the remaining clubs by their present places and
 * sorts last. That ascending order is what makes the first unmet club the lowest and the last row
 * the leader.
 */
#include "career/league/league.h"

#include "career/competitions/standings.h"

namespace league {
namespace {

// Seeds the other clubs' results, and is drawn once with each new league.
constexpr StoredInt kSeed{"leaguaeSeed"};
/// The `matchNumber` of the own row; those of the clubs are their places in the draw.
constexpr int kOwnRowNumber = 10;

auto& table = GameConstants::leaguaePlayingTeams;

// Goes from front to back and swaps each place with one drawn from itself to the end, so a settled
// place is not touched again. An empty list skips the loop.
void reshuffle(std::vector<std::string>& names) {
    const int last = static_cast<int>(names.size()) - 1;
    for (int i = 0; i <= last; ++i) std::swap(names[i], names[engine::randomInt(i, last)]);
}

// Appends to the table, which must therefore be empty. At least nine clubs must remain once the
// own team is taken out.
void leaguaeRandomTeamSelection() {
    std::vector<std::string> clubs = ControllerScript::getArrayOfLeagueTeams();
    reshuffle(clubs);
    // Rows are looked up by name, so the own team must not also be drawn as a club.
    std::erase(clubs, ControllerScript::team1Name);

    table.push_back({.name = ControllerScript::team1Name, .matchNumber = kOwnRowNumber, .playing = true});
    for (int place = 0; place < kTeams - 1; ++place) table.push_back({.name = clubs[place], .matchNumber = place});
    standings::drawSeed(kSeed);
}

// The draw gives clubs the numbers 0 to 8, so 10 can only mean the own row. A table without that
// number is searched by `isOwn` instead, and the end is returned if that fails too.
auto findOwnRow() {
    const auto numbered = std::ranges::find(table, kOwnRowNumber, &leaguaeTeam::matchNumber);
    return numbered != table.end() ? numbered : std::ranges::find_if(table, standings::isOwn<leaguaeTeam>);
}

bool isUnderWay() {
    return table.size() == kTeams && findOwnRow() != table.end();
}

/// The club that the league screen chose; failing that, the one that it would choose.
leaguaeTeam& currentOpponent() {
    // The choice counts only while that club is still to be met. With no club left to meet, the
    // chosen one is taken again, or the first club that is not the own team.
    const auto chosen = std::ranges::find(table, GameConstants::leaguaeOppenentTeam, &leaguaeTeam::name);
    if (chosen != table.end() && standings::isStillToMeet(*chosen)) return *chosen;
    if (leaguaeTeam* next = nextOpponent()) return *next;
    return chosen != table.end() && !standings::isOwn(*chosen)
               ? *chosen
               : *std::ranges::find_if_not(table, standings::isOwn<leaguaeTeam>);
}

/// Neighbours in the table meet, and the lower one never wins.
void assignleaguaePointsToOtherTeams(const leaguaeTeam& opponent) {
    // The results depend on the match number, so this has to run before the caller counts the
    // matchday.
    engine::Random chance = standings::matchdayChance(kSeed, GameConstants::leaguaeMatchNumber);
    leaguaeTeam* lower = nullptr;
    for (leaguaeTeam& club : table) {
        if (standings::isOwn(club) || &club == &opponent) continue;
        if (lower)
            standings::recordMatch(*lower, club,
                                   chance.integer(0, 1) == 1 ? standings::kDrawPoints : standings::kLossPoints);
        // Holds a club until its partner comes. Without the own team and its opponent eight clubs
        // remain: the first meets the second, the third the fourth, which gives four matches.
        lower = lower ? nullptr : &club;
    }
}

}  // namespace

void loadleaguaeTeams() {
    GameConstants::loadMySelectedTeam();
    GameConstants::LoadleaguaeStaticVariablesValue();
    if (!isUnderWay()) {
        // Clears the remains of an incomplete league before the draw appends its ten rows.
        GameConstants::leaguaeQuitAndResetStaticVariables();
        leaguaeRandomTeamSelection();
    }
    standings::adoptTable(table, *findOwnRow());
}

leaguaeTeam* nextOpponent() {
    // The result points into the table, so after a sort it may stand for another club.
    const auto club = std::ranges::find_if(table, standings::isStillToMeet<leaguaeTeam>);
    return club != table.end() ? &*club : nullptr;
}

void recordMatchday() {
    leaguaeTeam& opponent = currentOpponent();
    opponent.alreadyPlayedWithHost = true;
    standings::recordMatch(*findOwnRow(), opponent, standings::ownPoints());
    assignleaguaePointsToOtherTeams(opponent);
    // Sorting comes last because `opponent` refers to a place in the table, and the pairing needs
    // the order from before this matchday. Clubs with equal points keep their order.
    std::ranges::stable_sort(table, {}, &leaguaeTeam::pointss);
}

bool isOwnTeamOnTop() {
    return findOwnRow()->pointss == table.back().pointss;
}

}  // namespace league
