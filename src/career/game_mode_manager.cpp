/*
 * Keeps the ladder's draw and describes its rounds from one fixed table. Titles and skill come
 * from the round number alone, while the opponents are held in a shared list until the ladder is
 * reset.
 */
#include "career/game_mode_manager.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/random.h"
#include "state/controller_script.h"

namespace {

struct Round {
    const char* title;
    int baseSkillPercent;
};

constexpr Round kRounds[] = {{"Qualifying", 60}, {"First Round", 70}, {"Semi Final", 80}, {"Final", 90}};
/// Only the first of the club codes enter the ladder.
constexpr int kLadderClubs = 9;

// Numbers outside the ladder fall to its nearest end: -1 gives the qualifying round and 7 the
// final.
const Round& roundOf(int matchNumber) {
    return kRounds[std::clamp(matchNumber, 0, GameModeManager::tournamentTotalMatches - 1)];
}

}  // namespace

std::string GameModeManager::tournamentMatchTitle(int matchNumber) {
    return roundOf(matchNumber).title;
}

// The random part is drawn on every call, so the same round can show another value next time. At
// most 8 is added to bases 10 apart, so a later round still ranks higher.
std::string GameModeManager::tournamentTeamsSkillLevelPercentage(int matchNumber) {
    return std::to_string(roundOf(matchNumber).baseSkillPercent + engine::randomInt(0, 8)) + "%";
}

void GameModeManager::tournamentRandomTeamSelection() {
    // Once all nine codes are in the list no new one could be found, and redrawing duplicates
    // would never end.
    while (std::ssize(tornamentPlayingTeams) < kLadderClubs) {
        const auto code = ControllerScript::getArrayOfTopInternationalTeams[engine::randomInt(0, kLadderClubs - 1)];
        if (std::ranges::count(tornamentPlayingTeams, code) > 0) continue;
        tornamentPlayingTeams.emplace_back(code);
        engine::log("{} VS {}", ControllerScript::team1, code);
        if (std::ssize(tornamentPlayingTeams) >= tournamentTotalMatches) return;
    }
}

void GameModeManager::tournamentQuitAndResetStaticVariables() {
    tornamentPlayingTeams.clear();
    tournamentMatchNumber = 0;
}
