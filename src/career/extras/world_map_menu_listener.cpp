/*
 * Fills in the steps that `WorldMapScreen` leaves to its variants: marking a continent, the locked
 * text, sounds, analytics and the way to the match. Beside it stands the video button, whose
 * request and reward are two separate calls.
 */
#include "career/extras/world_map_menu_listener.h"

#include "career/world_map/world_map_link.h"
#include "engine/device/analytics.h"
#include "engine/log.h"
#include "engine/ui/tween_components.h"
#include "services/adverts.h"
#include "services/analytics/analytic_constants.h"
#include "services/store_links.h"
#include "state/controller_script.h"
#include "state/game_constants.h"

void WorldMapMenuListener::openPromoGame() {
    links::openOtherGamePage();
}

// Every tween is set, not just the chosen one, so a mark left on an earlier continent is switched
// off.
void WorldMapMenuListener::highlight(const OpenContinents& open) {
    const std::size_t furthest = furthestOpen(open);
    for (std::size_t index = 0; index < continents.size(); ++index) {
        continents[index]->get<engine::TweenColour>()->setEnabled(index == furthest);
    }
}

std::string_view WorldMapMenuListener::lockedContinentText() const {
    return "win against all the team of current region to unlock me.";
}

void WorldMapMenuListener::playChoiceSound() {
    playSound();
    callAfter(2, &WorldMapMenuListener::playSound);
}

// The team number is ignored; the event carries the selected continent instead.
void WorldMapMenuListener::reportLevelStarted(int) {
    AnalyticConstants::UpdateAnalytics();
    engine::sendAnalyticsEvent("Continent", {{"Continent_", GameConstants::selectedContinent}});
}

void WorldMapMenuListener::leaveForMatch() {
    ControllerScript::LoadEntranceScene();
}

// This only asks for the video. The team is unlocked in `OnVideoComplete`, which also hides the
// button so that it cannot be tapped for another team.
void WatchVideo::OnMouseDownClicked() {
    engine::log("Watch video button clicked");
    adverts::requestRewardedVideo(GameConstants::AdRewardStates::MapLevel);
}

void WatchVideo::OnVideoComplete() {
    engine::log("Video completed: Unlock Level");
    unlockNextWorldMapTeam();
    object().setActive(false);
}
