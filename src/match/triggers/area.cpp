#include "match/triggers/area.h"

#include "match/core_game.h"
#include "match/goal_keeper.h"
#include "state/tags.h"

using enum GoalKeeper::GoalKeeper_State;

void Area::onTriggerExit(engine::Collider& other) {
    const GoalKeeper& keeper = *goalkeeper;
    const bool isOffHisLine = glm::distance(keeper.position(), keeper.initial_Position) > 1;
    const bool hasBallLeft =
        other.object().tag == tags::kBall && keeper.coreGame->state == CoreGame::InGameState::PLAYING;
    if (&other.object() != &keeper.object() && !(hasBallLeft && isOffHisLine)) return;

    if (keeper.state == PASS_HAND) return callAfter(1, &Area::gotoOrigin);
    gotoOrigin();
}

void Area::gotoOrigin() {
    // With the ball in his hands, or a goal kick to take, he goes home once he is rid of it.
    if (!goalkeeper->hasBall() && goalkeeper->state != GOAL_KICK) goalkeeper->state = GO_ORIGIN_GOALKEEPER;
}
