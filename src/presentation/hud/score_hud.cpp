/*
 * Copies both scores to their labels in each late frame, changed or not.
 */
#include "presentation/hud/score_hud.h"

#include "match/core_game.h"

void ScoreHUD::onLateFrame() {
    ownScore->setNumber(CoreGame::inGame->score_local);
    opponentScore->setNumber(CoreGame::inGame->score_visiting);
}
