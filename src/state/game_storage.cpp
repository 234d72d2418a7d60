/*
 * Keeps the competition tables on disk, one file per stage. A save passes the caller's list on to
 * `saveListFile` as it is, while a load checks the number of records against the table's
 * `TableFile` entry before it fills the matching list in `GameConstants`. The group files of
 * `GameStorage` and `PlayerData` both load into `wcPlayingTeams`, so the later successful load
 * wins.
 */
#include "state/game_storage.h"

#include "state/game_constants.h"
#include "state/list_files.h"

namespace {

// `length` counts records, not bytes. Saves do not check it, so a list of another length is
// written but refused by the next load.
struct TableFile {
    std::string_view name;
    std::size_t length;
    /// The list is empty until the competition reaches its stage.
    bool mayBeEmpty = false;
};

constexpr TableFile kGroups{"/wcTeamInfo.dat", 8};
constexpr TableFile kLastEight{"/wcSuper8TeamInfo.dat", 8, true};
constexpr TableFile kSemiFinalists{"/wcSFTeamInfo.dat", 4, true};
constexpr TableFile kFinalists{"/wcfinalTeamInfo.dat", 2, true};
constexpr TableFile kLeague{"/saveleaguage.dat", 10};
constexpr TableFile kPlayerData{"/playerData.dat", 8};

template <class T>
bool load(const TableFile& file, std::vector<T>& list) {
    // For `kSemiFinalists` 4 records pass, and so do 0, but 3 are refused; for `kGroups` only 8
    // pass.
    auto stored = loadListFile<T>(
        file.name, [&](std::size_t length) { return length == file.length || (length == 0 && file.mayBeEmpty); });
    if (stored) list = std::move(*stored);
    return stored.has_value();
}

/// The group records name nobody, which earlier versions of the game stored as an empty name.
bool loadGroups(const TableFile& file) {
    if (!load(file, GameConstants::wcPlayingTeams)) return false;
    for (tournamentTeam& team : GameConstants::wcPlayingTeams) {
        // An absent name does not equal the empty text, so it stays absent.
        if (team.PlayerName == "") team.PlayerName.reset();
    }
    return true;
}

}  // namespace

void GameStorage::wcSave(const std::vector<tournamentTeam>& wcTeams) {
    saveListFile(kGroups.name, wcTeams);
}

bool GameStorage::wcLoad() {
    return loadGroups(kGroups);
}

void GameStorage::wcS8Save(const std::vector<tournamentTeam>& wcSuper8Teams) {
    saveListFile(kLastEight.name, wcSuper8Teams);
}

bool GameStorage::wcS8Load() {
    return load(kLastEight, GameConstants::wcKOTeams);
}

void GameStorage::wcS4Save(const std::vector<tournamentTeam>& wcSFTeams) {
    saveListFile(kSemiFinalists.name, wcSFTeams);
}

bool GameStorage::wcSFLoad() {
    return load(kSemiFinalists, GameConstants::wcSFTeams);
}

void GameStorage::wcFinalSave(const std::vector<tournamentTeam>& wcFinalTeams) {
    saveListFile(kFinalists.name, wcFinalTeams);
}

bool GameStorage::wcFinalLoad() {
    return load(kFinalists, GameConstants::wcFinalTeams);
}

void GameStorage::SaveLeaguae(const std::vector<leaguaeTeam>& leaguaeTeams) {
    saveListFile(kLeague.name, leaguaeTeams);
}

bool GameStorage::LoadLeaguae() {
    return load(kLeague, GameConstants::leaguaePlayingTeams);
}

void PlayerData::savePlayerData(const std::vector<tournamentTeam>& wcTeams) {
    saveListFile(kPlayerData.name, wcTeams);
}

bool PlayerData::loadPlayerData() {
    return loadGroups(kPlayerData);
}
