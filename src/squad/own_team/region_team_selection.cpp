/*
 * Lets the player choose a continent and then a team, and saves the pair as the own team.
 * `SelectContinent` remembers the continent and fills the team buttons, `SelectCountry` saves the
 * number of the tapped one, and `finishChoice` closes the screen in the way of each derived class.
 * One closes after a pause that shows the marker on the new team, the other at once. Two markers
 * are moved from button to button by changing their parent.
 */
#include "squad/own_team/region_team_selection.h"

#include <string>

#include "engine/log.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "shell/header_menu_listener.h"
#include "shell/instantiate_menu_manager.h"
#include "state/controller_script.h"
#include "state/game_constants.h"
#include "state/sprite_paths.h"
#include "state/tags.h"

using engine::Object;

namespace {

// The place is relative to the button, so it is set after the marker has its new parent.
void placeMarker(Object& marker, Object& button, engine::Vec3 place = {}) {
    marker.setParent(&button);
    marker.localPosition = place;
}

}  // namespace

void RegionTeamSelection::onCreate() {
    pp = engine::findByTag(tags::kGymPlayer);
    // The object stays hidden while this screen is open; `onDestroy` shows it again, whichever way
    // the screen closes.
    if (pp) pp->setActive(false);
    GameConstants::loadMySelectedTeam();
    current->setActive(false);
    currentContinentIndicator->setActive(false);
    continentParent->setActive(true);
    GameConstants::selectedContinent = ControllerScript::myRegion;
    engine::log("{}", ControllerScript::myRegion);
    showTeamsOf(ControllerScript::myRegion);
    callAfter(0.01f, &RegionTeamSelection::setCurrentTeamIndicator);
}

void RegionTeamSelection::onDestroy() {
    if (pp) pp->setActive(true);
}

// Buttons are only switched on here, so those of a larger region must be hidden beforehand: after
// six teams, a region of four would leave two old ones showing. A region may not have more teams
// than there are buttons.
void RegionTeamSelection::showTeamsOf(std::string_view region) {
    auto button = regions.begin();
    for (const std::string_view team : ControllerScript::teamsOfRegion(region)) {
        Object& shown = **button++;
        shown.setActive(true);
        shown.getInChildren<engine::Image>()->setSprite(sprites::flag(team));
        shown.getInChildren<engine::Label>()->setLiteral(team);
    }
}

void RegionTeamSelection::setCurrentTeamIndicator() {
    GameConstants::loadMySelectedTeam();
    current->setActive(true);
    const int own = ControllerScript::team1;
    // A number outside the buttons leaves the marker where it was.
    if (own >= 0 && own < kTeamButtons) placeMarker(*current, *regions[own]);
    HeaderMenuListener::refresh();
}

void RegionTeamSelection::SelectContinent(Object& continent) {
    for (const auto& button : regions) button->setActive(false);
    // The marker belongs to the saved team, and the buttons are about to stand for other teams.
    current->setActive(false);
    currentContinentIndicator->setActive(true);
    GameConstants::selectedContinent = continent.name;
    countryList->setActive(true);
    placeMarker(*currentContinentIndicator, continent, markerPlaceOn(continent.name));
    showTeamsOf(continent.name);
}

void RegionTeamSelection::SelectCountry(Object& country) {
    const int number = std::stoi(country.name);
    ControllerScript::team2 = GameConstants::selectedCountry = number;
    // Buttons are named from 1 and teams are stored from 0, so the button named 5 saves team 4.
    GameConstants::saveMySelectedTeam(GameConstants::selectedContinent, number - 1);
    GameConstants::loadMySelectedTeam();
    finishChoice();
}

engine::Vec3 RegionTeamSelectionMenuListener::markerPlaceOn(std::string_view continent) const {
    // The middle of the two Americas is open sea.
    return continent == "America" ? engine::Vec3{-1.69f, 32.6f, 0} : engine::Vec3{};
}

// The marker moves after 0.1 seconds and the screen closes at 0.5, which leaves 0.4 seconds to see
// the choice.
void RegionTeamSelectionMenuListener::finishChoice() {
    callAfter(0.1f, &RegionTeamSelectionMenuListener::setCurrentTeamIndicator);
    callAfter(0.5f, &RegionTeamSelectionMenuListener::backButtonClicked);
}

void RegionTeamSelectionMenuListener::backButtonClicked() {
    if (!ControllerScript::isPlayingFirstTime()) {
        InstantiateMenuManager::open(&InstantiateMenuManager::mainMenu);
        ControllerScript::playedFirstTime();
    }
    object().root().destroy();
}

void UiRegionTeamSelectionMenuListener::onCreate() {
    // Must run first, because it hides the continent marker that the loop may show. If no
    // continent bears the region's name, the marker stays hidden.
    RegionTeamSelection::onCreate();
    for (const auto& continent : continents) {
        if (continent->name == ControllerScript::myRegion) setCurrentContinentIndicator(*continent);
    }
}

void UiRegionTeamSelectionMenuListener::setCurrentContinentIndicator(Object& continent) {
    currentContinentIndicator->setActive(true);
    currentContinentIndicator->setParent(&continent);
}

void UiRegionTeamSelectionMenuListener::finishChoice() {
    // Called directly and before the screen is destroyed, since it works on the screen's own
    // marker and also refreshes the header.
    setCurrentTeamIndicator();
    ControllerScript::playedFirstTime();
    object().root().destroy();
    InstantiateMenuManager::open(&InstantiateMenuManager::mainMenu);
}

// Opens the main menu in every case, while the other screen's back button does so only outside the
// first run.
void UiRegionTeamSelectionMenuListener::backButtonClicked() {
    InstantiateMenuManager::open(&InstantiateMenuManager::mainMenu);
    if (!ControllerScript::isPlayingFirstTime()) ControllerScript::playedFirstTime();
    object().root().destroy();
}
