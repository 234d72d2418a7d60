/*
 * Runs the map as two views under one root, continents and teams. Starting makes sure that the
 * first continent and its first team are open and draws the locks; choosing a continent fills the
 * team view; choosing an open team stores its number and leaves for the match. `showTeams` sets
 * `selectedContinent` and `lastCountryUnlocked`, on which the later steps rely.
 */
#include "career/world_map/world_map_screen.h"

#include <algorithm>

#include "career/challenges/core_levels.h"
#include "career/world_map/world_map_progress.h"
#include "engine/ui/localisation.h"
#include "services/adverts.h"
#include "services/analytics/analytic_constants.h"
#include "shell/alert_dialog_manager.h"
#include "shell/instantiate_menu_manager.h"
#include "shell/insufficient_amount_dialog_listener.h"
#include "shell/menu_manager.h"
#include "shell/sound_effect_manager.h"
#include "state/controller_script.h"
#include "state/game_constants.h"
#include "state/sprite_paths.h"

namespace {

using world_map::kContinents;
using world_map::teamKey;

constexpr int kTeamUnlockPrice = 50;

}  // namespace

void WorldMapScreen::onStart() {
    share = this;
    Starter();
    AnalyticConstants::InitalCalls();
    MenuManager::state = MenuManager::MenuState::WORLD_MAP;
}

void WorldMapScreen::Starter() {
    // A new career needs somewhere to begin, so `America` and `America_1` are unlocked on each
    // start, before the flags are read below.
    GameConstants::unlockItem(kContinents[0]);
    GameConstants::unlockItem(teamKey(kContinents[0], 1));
    continentParent->setActive(true);
    countryList->setActive(false);

    OpenContinents open{};
    for (std::size_t index = 0; index < kContinents.size(); ++index) {
        open[index] = GameConstants::isItemUnlocked(kContinents[index]);
        continentLocks[index]->setActive(!open[index]);
    }
    pointer->setParent(pointerPlaces[furthestOpen(open)].get());
    highlight(open);
}

std::size_t WorldMapScreen::furthestOpen(const OpenContinents& open) {
    const auto last = std::ranges::find(open.rbegin(), open.rend(), true);
    // Turns the reverse position back into an index: if only the first two of five are open,
    // `last` is two steps from `rend`, which gives 1. With none open the result is 0.
    return last == open.rend() ? 0 : static_cast<std::size_t>(open.rend() - last - 1);
}

void WorldMapScreen::SelectContinent(engine::Object& continent) {
    if (!GameConstants::isItemUnlocked(continent.name)) return AlertDialogManager::show(lockedContinentText());
    playChoiceSound();
    showTeams(continent.name);
    CoreLevels::SetLevelValues();
    // Valid only after `showTeams`, which finds the highest open team. Levels count from 1 and the
    // array from 0.
    const int level = GameConstants::lastCountryUnlocked;
    instructionLabel->setText("Level {} :- [ {} ]", level,
                              engine::translate(CoreLevels::levelsArray[level - 1].statement));
}

void WorldMapScreen::SelectContinentAgain(const std::string& continent) {
    GameConstants::isItemUnlocked(continent) ? showTeams(continent) : AlertDialogManager::show(kLockedContinentText);
}

void WorldMapScreen::showTeams(const std::string& continent) {
    continentParent->setActive(false);
    countryList->setActive(true);
    GameConstants::selectedContinent = continent;
    continentName->setText(continent);
    // An open continent always has an open team, whatever became of the stored flags.
    GameConstants::unlockItem(teamKey(continent, 1));

    const auto teams = ControllerScript::teamsOfRegion(continent);
    // A reference, so the loop writes the shared value itself. The last open team wins even past a
    // gap: with 1, 2 and 4 open it becomes 4.
    int& highestOpen = GameConstants::lastCountryUnlocked;
    for (int index = 0; index < std::ssize(teams); ++index) {
        const bool open = GameConstants::isItemUnlocked(teamKey(continent, index + 1));
        regionTeams[index]->setActive(true);
        teamFlags[index]->setSprite(sprites::flag(teams[index]));
        teamNames[index]->setLiteral(teams[index]);
        teamLocks[index]->setActive(!open);
        if (open) highestOpen = index + 1;
    }
    // With team 3 the highest, the pointer goes to button 2, which is team 3, and the video marker
    // to button 3, the next to unlock. After the last team there is no such button, so the marker
    // is hidden.
    teamPointer->setParent(regionTeams[highestOpen - 1].get());
    const bool anyLeft = highestOpen < std::ssize(teams);
    watchVideoButtonSprite->setActive(anyLeft);
    if (anyLeft) watchVideoButtonSprite->setParent(regionTeams[highestOpen].get());
}

void WorldMapScreen::SelectCountry(engine::Object& country) {
    // Stored even for a locked team; `MapLevelNo` and `team2` change only once the team is known
    // to be open.
    const int number = GameConstants::selectedCountry = std::stoi(country.name);
    if (!GameConstants::isItemUnlocked(teamKey(GameConstants::selectedContinent, number))) {
        InsufficientAmountDialogListener::offerTeamUnlock(kTeamUnlockPrice,
                                                          "defeat the current team first to play against me.");
        return lockedTeamTapped();
    }
    GameConstants::MapLevelNo = number;
    reportLevelStarted(number);
    ControllerScript::team2 = number;
    leaveForMatch();
    object().root().destroy();
}

void WorldMapScreen::watchVideoButton() {
    watchVideoToUnlock = true;
    AlertDialogManager::AlertDialogConfirmButtonClicked.add(*this, &WorldMapScreen::AlertDialogConfirmButtonClicked);
    AlertDialogManager::show("Are you really want to unlock level by watching video ad?");
}

void WorldMapScreen::AlertDialogConfirmButtonClicked() {
    // The flag tells this question's confirmation from others. It is cleared as it is read, so one
    // question leads to at most one request.
    if (std::exchange(watchVideoToUnlock, false))
        adverts::requestRewardedVideo(GameConstants::AdRewardStates::MapLevel);
}

void WorldMapScreen::playSound() {
    SoundEffectManager::playTypeWriterSound();
}

void WorldMapScreen::backNow() {
    // The call may come after a delay, in which a chosen team can already have doomed this screen;
    // going on could open the main menu as well.
    if (object().isDoomed()) return;
    if (continentParent->isActive()) {
        InstantiateMenuManager::open(&InstantiateMenuManager::mainMenu);
        return object().root().destroy();
    }
    // `showTeams` only switches buttons on. Without this, a continent with fewer teams would still
    // show the extra buttons of the one before.
    for (const auto& team : regionTeams) team->setActive(false);
    countryList->setActive(false);
    continentParent->setActive(true);
}
