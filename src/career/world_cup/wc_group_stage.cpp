/*
 * Shows both group tables and leads the player through the cup. Opening it loads the stored cup,
 * fills the tables and announces the next opponent. The next button then goes to a group match, to
 * the loss dialog or to the bracket, depending on the matches played and the final places. The bar
 * is animated apart from this, from the shared match counter.
 */
#include "career/world_cup/wc_group_stage.h"

#include "career/competitions/prize.h"
#include "career/competitions/standings.h"
#include "engine/scene/scene.h"
#include "shell/alert_dialog_manager.h"
#include "shell/instantiate_menu_manager.h"
#include "shell/menu_manager.h"

namespace {

constexpr float kBarStepPerFrame = 0.005f;

}  // namespace

void wcGroupStage::onStart() {
    resetCounter->setText("Reset All");
    world_cup::loadtournamentTeams();
    matchTitleLabel->setText("Match # {}", GameConstants::wcMatchNumber);
    progressPercentage->setLiteral(fmt::format("{}/{}", GameConstants::wcMatchNumber, GameConstants::wcTotalMatches));
    matchProgressBar->fillAmount = 0;

    // Both calls are needed to fill both tables; the second leaves group B's button pressed.
    groupA();
    groupB();
    standings::markAsPlaying(GameConstants::wcPlayingTeams, GameConstants::wcMatchNumber);

    const tournamentTeam* opponent = world_cup::nextGroupOpponent();
    // An empty name stands for no further group match.
    nextMatch.show(opponent && !world_cup::isGroupStageOver() ? opponent->name : "");
    kWorldCupPrize.openDialogIfDue();
}

void wcGroupStage::onLateFrame() {
    // The cast keeps the division from being done in integers. After one match of three the target
    // is 0.333, reached on the 67th frame at 0.005 a frame.
    const float played = static_cast<float>(GameConstants::wcMatchNumber) / GameConstants::wcTotalMatches;
    matchProgressBar->fillAmount = std::min(played, matchProgressBar->fillAmount + kBarStepPerFrame);
}

void wcGroupStage::groupA() {
    showGroup(world_cup::Group::A);
}

void wcGroupStage::groupB() {
    showGroup(world_cup::Group::B);
}

// The rows are already sorted by points, so the place in the table is the index of the row widget.
void wcGroupStage::showGroup(world_cup::Group group) {
    const bool isA = group == world_cup::Group::A;
    groupAButtonPressedState->setActive(isA);
    groupBButtonPressedState->setActive(!isA);
    const wcTournament table = world_cup::groupTable(group);
    for (int place = 0; place < world_cup::kGroupSize; ++place)
        (isA ? wcGroupA : wcGroupB)[place].show(*table.wcTeams[place]);
}

void wcGroupStage::nextButtonClicked() {
    GameConstants::wcSavetournamentStaticVariablesValue();
    if (!world_cup::isGroupStageOver()) {
        playGroupMatch();
    } else if (world_cup::qualifiers().a1PlayerName != ControllerScript::team1Name) {
        engine::open(templates::kWorldCupLoss);
    } else if (GameConstants::wcknockoutMatch == world_cup::kBeforeSemiFinal) {
        AlertDialogManager::AlertDialogConfirmButtonClicked.add(*this, &wcGroupStage::AlertDialogConfirmButtonClicked);
        AlertDialogManager::show("Good job. you have qualified for worldcup knockouts !!!");
    } else {
        AlertDialogConfirmButtonClicked();
    }
}

void wcGroupStage::playGroupMatch() {
    // If no opponent is left to meet, the name stored earlier is kept.
    if (const tournamentTeam* opponent = world_cup::nextGroupOpponent())
        GameConstants::tournamentOppenentTeam = opponent->name;
    standings::chooseOpponent(GameConstants::tournamentOppenentTeam);
    engine::open(templates::kVersus3d);
    close();
}

// Serves both as the dialog's answer and as the direct way to the bracket.
void wcGroupStage::AlertDialogConfirmButtonClicked() {
    engine::open(templates::kWorldCupKnockouts);
    close();
}

void wcGroupStage::backButtonClicked() {
    // Only a cup whose final is played offers the reset on leaving; an unfinished one is left as
    // it is.
    if (GameConstants::wcknockoutMatch != world_cup::kAfterFinal) return openMainMenu();
    AlertDialogManager::AlertDialogConfirmButtonClicked.add(*this, &wcGroupStage::resetWorldCupAllSettings);
    AlertDialogManager::show("reset the tournament? all changes will be lost.");
}

void wcGroupStage::resetWorldCup() {
    // The count lasts as long as this screen, so the first tap only asks and the second resets
    // without a further dialog.
    if (++resetCount > 1) return resetWorldCupAllSettings();
    resetCounter->setText("Tap Again");
}

void wcGroupStage::resetWorldCupAllSettings() {
    GameConstants::wcQuitAndResetStaticVariables();
    openMainMenu();
}

void wcGroupStage::openMainMenu() {
    MenuManager::state = MenuManager::MenuState::MAIN_MENU;
    InstantiateMenuManager::open(&InstantiateMenuManager::mainMenu);
    close();
}
