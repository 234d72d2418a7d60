/*
 * Moves the squad between memory and its file, and derives the list of shirt numbers from it on
 * loading.
 */
#include "squad/line_up/player_list_storage.h"

#include <cstdlib>
#include <ranges>

#include "state/game_constants.h"
#include "state/list_files.h"

namespace {

constexpr std::string_view kFileName = "/PlayerListInfo.dat";

}  // namespace

void PlayerListStorage::plistSave(const std::vector<TeamManagement>& playerList) {
    saveListFile(kFileName, playerList);
}

void PlayerListStorage::plistLoad() {
    auto squad = loadListFile<TeamManagement>(kFileName, [](std::size_t length) { return length >= kSquadSize; });
    if (!squad) return;
    GameConstants::teamPlayerList = std::move(*squad);
    GameConstants::playerNumList.clear();
    // Only the first four members count. `strtol` turns a shirt number without digits into 0,
    // where `std::stoi` would throw.
    for (const TeamManagement& member : GameConstants::teamPlayerList | std::views::take(4)) {
        GameConstants::playerNumList.push_back(std::strtol(member.ShirtNumber.c_str(), nullptr, 10));
    }
}
