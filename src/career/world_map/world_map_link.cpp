/*
 * Lets other menus act on the open map through `WorldMapScreen::share`, leaving the map alone when
 * that handle is empty. Progress itself is kept in `GameConstants`.
 */
#include "career/world_map/world_map_link.h"

#include "career/world_map/world_map_progress.h"
#include "career/world_map/world_map_screen.h"
#include "state/controller_script.h"
#include "state/game_constants.h"

bool hasWorldMapTeamToUnlock() {
    return GameConstants::lastCountryUnlocked <
           std::ssize(ControllerScript::teamsOfRegion(GameConstants::selectedContinent));
}

void unlockNextWorldMapTeam() {
    if (!hasWorldMapTeamToUnlock()) return;
    // The increment comes first, so a highest team of 3 in Asia opens `Asia_4` and becomes 4. The
    // redraw below reads the new unlock.
    GameConstants::unlockItem(
        world_map::teamKey(GameConstants::selectedContinent, ++GameConstants::lastCountryUnlocked));
    if (WorldMapScreen::share) WorldMapScreen::share->SelectContinentAgain(GameConstants::selectedContinent);
}

void hideWorldMapVideoMarker() {
    if (WorldMapScreen::share) WorldMapScreen::share->watchVideoButtonSprite->setActive(false);
}

void cancelWorldMapVideoQuestion() {
    if (WorldMapScreen::share) WorldMapScreen::share->watchVideoToUnlock = false;
}
