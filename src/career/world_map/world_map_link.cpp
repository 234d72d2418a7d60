#include "career/world_map/world_map_link.h"

#include "state/controller_script.h"
#include "state/game_constants.h"

bool hasWorldMapTeamToUnlock() {
    return GameConstants::lastCountryUnlocked <
           std::ssize(ControllerScript::teamsOfRegion(GameConstants::selectedContinent));
}

void unlockNextWorldMapTeam() {
    if (!hasWorldMapTeamToUnlock()) return;
    GameConstants::unlockItem(GameConstants::selectedContinent + "_" +
                              std::to_string(++GameConstants::lastCountryUnlocked));
}

void cancelWorldMapVideoQuestion() {}
