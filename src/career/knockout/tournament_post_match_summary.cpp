/*
 * Settles a knockout match: shows the score, records the round and offers the next step. Recording
 * comes before the round label and the check for a finished tournament, because both depend on
 * what it leaves behind.
 */
#include "career/knockout/tournament_post_match_summary.h"

#include "career/competitions/prize.h"
#include "career/knockout/knockout.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "shell/alert_dialog_manager.h"
#include "shell/menu_manager.h"
#include "state/controller_script.h"
#include "state/game_constants.h"
#include "state/game_stats_script.h"

using enum GameConstants::Winner;

void TournamentPostMatchSummary::onStart() {
    const auto [ownGoals, opponentGoals] = finalScore();
    showResult(ownGoals, opponentGoals);
    team1Name->setLiteral(ControllerScript::shortLabelOf(ControllerScript::team1Name));
    team2Name->setLiteral(ControllerScript::shortLabelOf(ControllerScript::team2Name));
    bonusLabel->setText(GameConstants::winner == PLAYER ? "reward"
                        : GameConstants::winner == AI   ? "match loss"
                                                        : "match draw");
    nextMatchButton->setActive(GameConstants::winner != AI);

    recordRound();
    roundLabel->setText("Round {}", round_);
    // `recordRound` has already stored the new round, so a win in the last one counts here.
    if (knockout::areAllRoundsWon()) leaveOnlyNextButton();
    GameStatsScript::resetStatsData();
}

// `round_` keeps the round just played, while storage moves on only after a win. Winning round 3
// stores 4 and still shows "Round 3"; a loss or a draw stores 3 and marks the player as out.
void TournamentPostMatchSummary::recordRound() {
    // Lives until the method returns, so it spans the reward, the round, the due prize and the
    // save.
    const engine::SaveTransaction together;
    knockout::load();
    round_ = GameConstants::suddenDeathMatchNumber;
    const bool won = GameConstants::winner == PLAYER;
    if (won) {
        GameConstants::recordAMatchWon();
        payReward(GameConstants::coinsToWinSuddenDeathMatch);
    }
    knockout::store(won ? round_ + 1 : round_, won);
    // A win in round 8 leaves the prize due, and the bracket opens its dialog the next time it
    // starts.
    if (won && round_ == GameConstants::suddenDeathTotalMatches) kKnockoutPrize.setDue(true);
    engine::prefs::save();
}

void TournamentPostMatchSummary::nextMatchButtonClicked() {
    MenuManager::state = MenuManager::MenuState::SUDDEN_DEATH_MENU;
    // The state must not be reset before this point, or the victory scene would be missed.
    knockout::areAllRoundsWon() ? ControllerScript::LoadVictoryMenuScene() : ControllerScript::LoadMainMenuScene();
    object().root().destroy();
}

void TournamentPostMatchSummary::restartButtonClicked() {
    AlertDialogManager::AlertDialogConfirmButtonClicked.add(
        *this, &TournamentPostMatchSummary::AlertDialogConfirmButtonClicked);
    AlertDialogManager::show("are you sure you want to restart match?");
}

void TournamentPostMatchSummary::AlertDialogConfirmButtonClicked() {
    // The callback puts the played round back and marks the player as still in, which undoes a
    // recorded defeat and also takes back an advance after a win.
    restartMatchForCoins(GameConstants::coinsToRestartSuddenDeathMatch, [this] { knockout::store(round_, true); });
}
