/*
 * Books the result of a world cup match as soon as its summary opens. onStart loads the cup, keeps
 * a copy of its standing, records the winner and reward, and lets countMatch advance the group or
 * knockout counter before saving. The buttons afterwards only navigate, except for a restart,
 * which puts the copy back.
 */
#include "career/world_cup/wc_end_match_summary.h"

#include "career/competitions/prize.h"
#include "career/game_mode_manager.h"
#include "career/world_cup/world_cup.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "engine/scene/scene.h"
#include "engine/storage/files.h"
#include "shell/alert_dialog_manager.h"
#include "shell/menu_manager.h"
#include "state/controller_script.h"
#include "state/game_constants.h"

namespace {

bool isDecided() {
    return GameConstants::wcknockoutMatch == world_cup::kAfterFinal;
}

}  // namespace

void wcEndMatchSummary::onStart() {
    using enum GameConstants::Winner;
    const auto [ownGoals, opponentGoals] = finalScore();
    showResult(ownGoals, opponentGoals);
    const bool won = GameConstants::winner == PLAYER;
    nextMatchButton->setActive(won);
    bonusLabel->setText(won ? "reward" : "match loss");

    // Lives until onStart returns, so it spans all the saving below.
    const engine::SaveTransaction together;
    world_cup::loadtournamentTeams();
    // Taken after loading and before any change, since a restart has to return to exactly this
    // standing.
    beforeMatch_ = {GameConstants::wcPlayingTeams, GameConstants::wcMatchNumber, GameConstants::wcknockoutMatch,
                    GameConstants::winningTeamName};
    // A draw counts as the opponent's win here, and the bracket reads this name to decide whether
    // the own team is still in.
    GameConstants::winningTeamName = won ? ControllerScript::team1Name : GameConstants::tournamentOppenentTeam;
    if (won) GameConstants::recordAMatchWon();
    payReward(won                             ? GameConstants::coinsEarnWCMatchWin
              : GameConstants::winner == DRAW ? GameConstants::coinsEarnWCMatchDraw
                                              : GameConstants::coinsEarnWCMatchLose);
    countMatch();
    GameConstants::wcSavetournamentStaticVariablesValue();

    if (won && isDecided()) leaveOnlyNextButton();
}

void wcEndMatchSummary::countMatch() {
    if (!world_cup::isGroupStageOver()) {
        // The number goes up first because recordMatchday picks its results by the matchday just
        // played, counted from 1.
        roundLabel->setText("Match # {}", ++GameConstants::wcMatchNumber);
        world_cup::recordMatchday();
    } else if (GameModeManager::mode != GameMode::WORLDCUP && !isDecided()) {
        engine::log("Saved: {}", ++GameConstants::wcknockoutMatch);
        roundLabel->setText(isDecided() ? "Final" : "Semi Final");
        // Due only after the final, not the semi-final; the cup's screens then open the prize
        // dialog if it is still owed.
        kWorldCupPrize.setDue(isDecided());
    }
}

void wcEndMatchSummary::nextMatchButtonClicked() {
    // The victory scene picks its dialog by this state, so it is set even when the main menu is
    // not next.
    MenuManager::state = MenuManager::MenuState::WORLDCUP_MENU;
    isDecided() ? ControllerScript::LoadVictoryMenuScene() : ControllerScript::LoadMainMenuScene();
    object().root().destroy();
}

// With the cup decided, the final's dialog replaces this summary in place; before that, the way
// leads back to the cup.
void wcEndMatchSummary::QuitMatchButtonClicked() {
    if (!isDecided()) return MenuManager::returnTo(MenuManager::MenuState::WORLDCUP_MENU);
    engine::setTimeScale(1);
    engine::open(templates::kWorldCupFinalDialog);
    object().root().destroy();
}

void wcEndMatchSummary::restartButtonClicked() {
    AlertDialogManager::AlertDialogConfirmButtonClicked.add(*this, &wcEndMatchSummary::AlertDialogConfirmButtonClicked);
    AlertDialogManager::show("are you sure you want to restart match?");
}

void wcEndMatchSummary::AlertDialogConfirmButtonClicked() {
    restartMatchForCoins(GameConstants::coinsToRestartwcMatch, [this] {
        // onStart has already saved the result, so the old standing must be saved over it, and a
        // prize that became due is withdrawn.
        GameConstants::wcPlayingTeams = beforeMatch_.groups;
        GameConstants::wcMatchNumber = beforeMatch_.matchNumber;
        GameConstants::wcknockoutMatch = beforeMatch_.knockoutMatch;
        GameConstants::winningTeamName = beforeMatch_.winningTeamName;
        kWorldCupPrize.setDue(false);
        GameConstants::wcSavetournamentStaticVariablesValue();
    });
}
