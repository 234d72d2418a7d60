/*
 * Fills the parts that the result screens share and pays their reward. The verdict and the names
 * come from global match state, so the winner must be final before `showResult` runs; the goals
 * are passed in by the screen.
 */
#include "career/match_result_screen.h"

#include "presentation/ui_counting_label.h"
#include "state/controller_script.h"
#include "state/game_constants.h"
#include "state/sprite_paths.h"

void MatchResultScreen::showResult(int ownGoals, int opponentGoals) {
    using enum GameConstants::Winner;
    victoryBanner->setActive(GameConstants::winner == PLAYER);
    drawBanner->setActive(GameConstants::winner == DRAW);
    defeatBanner->setActive(GameConstants::winner == AI);

    // Comes before the own team's name is read for the label and the flag.
    GameConstants::loadMySelectedTeam();
    team1Name->setLiteral(ControllerScript::team1Name);
    team1flag->setSprite(sprites::flag(ControllerScript::team1Name));
    team2Name->setLiteral(ControllerScript::team2Name);
    // The name is empty until a first opponent has been chosen.
    if (!ControllerScript::team2Name.empty()) team2flag->setSprite(sprites::flag(ControllerScript::team2Name));
    goalLabel->setLiteral(fmt::format("{} - {}", ownGoals, opponentGoals));
}

void MatchResultScreen::payReward(int coins) {
    // The balance is raised at once, so the counting on the label is only for show.
    GameConstants::updateCoins(GameConstants::getCoins() + coins);
    coinLabel->setNumber(coins);
    coinLabel->object().add<UICountingLabel>().endingValue = coins;
}
