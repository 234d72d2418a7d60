/*
 * Shows the knockout bracket and leads into the next match. The stored round decides everything:
 * which slots are beaten or locked, which flag pulses and which club becomes `team2`. The next
 * button relies on that `team2` and on the still-in flag to choose between playing and offering a
 * reset.
 */
#include "career/knockout/sudden_death_tournament_script.h"

#include "career/competitions/prize.h"
#include "career/knockout/knockout.h"
#include "engine/device/analytics.h"
#include "engine/scene/tween.h"
#include "shell/alert_dialog_manager.h"
#include "shell/instantiate_menu_manager.h"
#include "shell/menu_manager.h"
#include "state/controller_script.h"
#include "state/game_constants.h"
#include "state/sprite_paths.h"

namespace {

constexpr int kRounds = GameConstants::suddenDeathTotalMatches;
/// The club that takes the own team's place among the opponents.
constexpr int kStandInIndex = 9;
constexpr engine::Colour kCurrentRoundColour = engine::rgb(0xffeb04);

int opponentIndex(int round) {
    const int index = kRounds + 1 - round;
    return ControllerScript::LeagueTeams[index] == ControllerScript::team1Name ? kStandInIndex : index;
}

}  // namespace

void KnockoutBracket::onStart() {
    MenuManager::state = MenuManager::MenuState::SUDDEN_DEATH_MENU;
    GameConstants::selectedContinent = "League";
    knockout::load();
    const int round = GameConstants::suddenDeathMatchNumber;
    showSlots(round);

    // Once the last round is won the stored round is 9, and 0 tells `nextButtonClicked` that there
    // is no match to enter.
    ControllerScript::team2 = round <= kRounds ? opponentIndex(round) : 0;
    ControllerScript::team2Name = ControllerScript::getTeamNameInt(ControllerScript::team2);

    if (cup) cup->setActive(knockout::areAllRoundsWon());
    message->setText(knockout::areAllRoundsWon() ? "congratulations!!! you have knockout all the teams."
                     : knockout::isStillIn()     ? "knockout all the teams."
                                                 : "you are knocked out of the tournament. better luck next time");
    // The round is the next one to play, so one fewer has been won; at 9 this shows 8.
    totalKOTeamsLabel->setNumber(round - 1);
    engine::sendAnalyticsEvent("LeagueMatch", {{"level", round}});
    // The prize becomes due when the match summary records a win in the last round.
    kKnockoutPrize.openDialogIfDue();
}

// Slots count from 0 and rounds from 1. In round 3, slots 0 and 1 are beaten, slot 2 is neither
// beaten nor locked, and slots 3 to 7 are locked.
void KnockoutBracket::showSlots(int round) {
    for (int slot = 0; slot < kRounds; ++slot) {
        const std::string_view club = ControllerScript::LeagueTeams[opponentIndex(slot + 1)];
        flags[slot]->setSprite(sprites::flag(club));
        playerNames[slot]->setLiteral(ControllerScript::shortLabelOf(club));
        locked[slot]->setActive(slot >= round);
        beaten[slot]->setActive(slot < round - 1);
    }
    // With all rounds won there is no current slot, and `flags[8]` would lie past the end.
    if (round <= kRounds) markCurrent(flags[round - 1]->object());
}

// The flag must have a child with an image, since the colour goes to that child while the pulse
// scales the flag itself.
void KnockoutBracket::markCurrent(engine::Object& flag) const {
    engine::scaleTo(flag, {style_.pulseScale, style_.pulseScale, 1},
                    {.seconds = 0.6f, .ease = engine::Ease::Linear, .loop = engine::Loop::PingPong, .unscaled = true});
    flag.children().front()->get<engine::Image>()->colour = kCurrentRoundColour;
}

// A match needs both an opponent and a player who is still in. Otherwise the button offers the
// reset, worded by whether the player won all rounds or was knocked out.
void KnockoutBracket::nextButtonClicked() {
    if (ControllerScript::team2 > 0 && knockout::isStillIn()) {
        ControllerScript::LoadEntranceScene();
        object().root().destroy();
        return;
    }
    AlertDialogManager::AlertDialogConfirmButtonClicked.add(*this, &KnockoutBracket::AlertDialogConfirmButtonClicked);
    AlertDialogManager::show(knockout::isStillIn() ? style_.resetAfterWinning : style_.resetAfterLosing);
}

void KnockoutBracket::AlertDialogConfirmButtonClicked() {
    GameConstants::SuddenDeathQuitAndResetStaticVariables();
    MenuManager::returnHome();
}

// Leaves the stored round alone, so the bracket opens again where it stood.
void KnockoutBracket::backButtonClicked() {
    MenuManager::state = MenuManager::MenuState::MAIN_MENU;
    InstantiateMenuManager::open(&InstantiateMenuManager::mainMenu);
    object().root().destroy();
}
