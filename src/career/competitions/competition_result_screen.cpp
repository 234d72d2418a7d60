/*
 * Supplies the final score, the paid replay and the button layout that the competitions' result
 * screens share.
 */
#include "career/competitions/competition_result_screen.h"

#include "match/core_game.h"
#include "shell/purchases.h"
#include "state/controller_script.h"
#include "state/game_stats_script.h"

std::pair<int, int> CompetitionResultScreen::finalScore() {
    // The live match is preferred while it exists; without one, the goals come from
    // `GameStatsScript`.
    if (const auto match = CoreGame::inGame) return {match->score_local, match->score_visiting};
    return {GameStatsScript::ownTeamGoals, GameStatsScript::otherTeamGoals};
}

void CompetitionResultScreen::restartMatchForCoins(int price, const std::function<void()>& takeBackResult) {
    // The scene is loaded only if the payment succeeded.
    if (payOrOfferCoins(price, takeBackResult, "InSufficient Coins")) ControllerScript::LoadGamePlayScene();
}

void CompetitionResultScreen::leaveOnlyNextButton() {
    mainmenuButton->destroy();
    restartButton->destroy();
}
