/*
 * Keeps the progress of the knockout, the world cup and the league between runs. Counters and
 * marks are stored values, while the lists of teams go through `GameStorage`. The world cup and
 * the league each have a saved mark: loading goes on only if it is 1, saving sets it and a reset
 * clears it. A list that fails to load resets its whole competition, because counters without
 * their teams are of no use.
 */
#include "engine/log.h"
#include "engine/storage/files.h"
#include "state/game_constants.h"
#include "state/game_storage.h"
#include "state/stored_values.h"

namespace {

constexpr StoredInt kKnockoutUnlocked{"KO_Unlock"};
/// One past the last round when the tournament has been won.
constexpr StoredInt kKnockoutRound{"SuddenDeathMatchNumber", 1, 1, GameConstants::suddenDeathTotalMatches + 1};
constexpr StoredInt kStillInKnockout{"isSuddenMatchWinner", 1};

constexpr StoredInt kWorldCupUnlocked{"WorldCupUnlock"};
constexpr StoredInt kWorldCupSaved{"wcSave"};
constexpr StoredInt kGroupMatches{"wcMatchNumber", 0, 0, GameConstants::wcTotalMatches};
constexpr StoredInt kWorldCupKnockoutMatches{"wcKOMatchNumber", 0, 0, 2};
constexpr StoredText kWinningTeam{"WinningTeam"};

constexpr StoredInt kLeagueSaved{"leaguaeSave"};
constexpr StoredInt kLeagueMatches{"leaguaeMatchNumber", 0, 0, GameConstants::leaguaeTotalMatches};

}  // namespace

int GameConstants::isKO_Unlocked() {
    return kKnockoutUnlocked.get();
}

void GameConstants::koUnlock(int unlock) {
    kKnockoutUnlocked.set(unlock);
}

int GameConstants::isWC_Unlocked() {
    return kWorldCupUnlocked.get();
}

void GameConstants::wcUnlock(int unlock) {
    kWorldCupUnlocked.set(unlock);
}

void GameConstants::LoadSuddenDeathTournament() {
    suddenDeathMatchNumber = kKnockoutRound.get();
}

void GameConstants::saveSuddenDeathTournament() {
    kKnockoutRound.set(suddenDeathMatchNumber);
}

void GameConstants::SuddenDeathQuitAndResetStaticVariables() {
    kKnockoutRound.set(1);
    koUnlock(0);
    // The inner assignment resets the value in memory, and its result is what gets stored, so the
    // two cannot differ.
    kStillInKnockout.set(isSuddenMatchWinner = 1);
}

void GameConstants::wcLoadtournamentStaticVariablesValue() {
    wctournamentSave = kWorldCupSaved.get();
    // Without a saved tournament the counters and lists in memory stay untouched.
    if (wctournamentSave != 1) return;
    wcMatchNumber = kGroupMatches.get();
    wcknockoutMatch = kWorldCupKnockoutMatches.get();
    wcLoadWinningTeam();
    // The lists load in turn, and the first failure skips the rest and falls through to the reset.
    if (GameStorage::wcLoad() && GameStorage::wcSFLoad() && GameStorage::wcFinalLoad()) return;

    // The reset below also locks the world cup. A player who had unlocked it should lose only the
    // broken tournament, so the mark is read first and put back: 1 becomes 0 and then 1 again.
    const int unlocked = isWC_Unlocked();
    wcQuitAndResetStaticVariables();
    wcUnlock(unlocked);
}

void GameConstants::wcSavetournamentStaticVariablesValue() {
    // With fewer than two teams there is no tournament to keep, so nothing is written and an
    // earlier save stays.
    if (wcPlayingTeams.size() < 2) return;
    // Must remain a named local: its scope then covers the mark, the counters and the lists, which
    // have to agree when they are loaded.
    const engine::SaveTransaction together;
    kWorldCupSaved.set(1);
    kGroupMatches.set(wcMatchNumber);
    kWorldCupKnockoutMatches.set(wcknockoutMatch);
    GameStorage::wcSave(wcPlayingTeams);
    GameStorage::wcS4Save(wcSFTeams);
    GameStorage::wcFinalSave(wcFinalTeams);
    wcSaveWinningTeam();
    engine::prefs::save();
}

void GameConstants::wcQuitAndResetStaticVariables() {
    for (auto* teams : {&wcPlayingTeams, &wcKOTeams, &wcSFTeams, &wcFinalTeams}) teams->clear();
    kWorldCupSaved.set(wctournamentSave = 0);
    kGroupMatches.set(wcMatchNumber = 0);
    kWorldCupKnockoutMatches.set(wcknockoutMatch = 0);
    kWinningTeam.set("");
    wcUnlock(0);
}

void GameConstants::wcLoadWinningTeam() {
    winningTeamName = kWinningTeam.get();
}

void GameConstants::wcSaveWinningTeam() {
    kWinningTeam.set(winningTeamName);
}

void GameConstants::LoadleaguaeStaticVariablesValue() {
    leaguaeSave = kLeagueSaved.get();
    if (leaguaeSave != 1) return;
    leaguaeMatchNumber = kLeagueMatches.get();
    // Unlike the world cup, the league has no unlock mark that the reset could wipe, so nothing
    // needs to be put back.
    if (!GameStorage::LoadLeaguae()) leaguaeQuitAndResetStaticVariables();
}

void GameConstants::SaveleaguaeStaticVariablesValue() {
    engine::log(" save tournmanet values visitin team . {}   match number {}", leaguaePlayingTeams.size(),
                leaguaeMatchNumber);
    // The log line above is written even when this check ends the save.
    if (leaguaePlayingTeams.size() < 2) return;
    const engine::SaveTransaction together;
    kLeagueSaved.set(1);
    kLeagueMatches.set(leaguaeMatchNumber);
    GameStorage::SaveLeaguae(leaguaePlayingTeams);
    engine::prefs::save();
}

void GameConstants::leaguaeQuitAndResetStaticVariables() {
    leaguaePlayingTeams.clear();
    kLeagueSaved.set(leaguaeSave = 0);
    kLeagueMatches.set(leaguaeMatchNumber = 0);
}

// Also locks the knockout and the world cup again, since their own resets do so.
void GameConstants::resetTournaments() {
    SuddenDeathQuitAndResetStaticVariables();
    wcQuitAndResetStaticVariables();
    leaguaeQuitAndResetStaticVariables();
}
