/*
 * Counts the ball's entry as a goal, takes the ball from whoever has it and swaps the match HUD
 * for the goal display at once. The match state follows half a second later, and the keeper's
 * collider returns after that. The score is kept in the match director and copied to the
 * statistics.
 */
#include "match/triggers/goal.h"

#include "career/challenges/core_levels.h"
#include "engine/scene/scene.h"
#include "engine/scene/tween.h"
#include "match/ball.h"
#include "match/core_game.h"
#include "match/goal_keeper.h"
#include "presentation/hud/goal_hud.h"
#include "shell/sound_effect_manager.h"
#include "state/controller_script.h"
#include "state/game_stats_script.h"
#include "state/tags.h"

using enum CoreGame::InGameState;

void Goal::onStart() {
    if (ingame && ingame->goalHud) ingame->goalHud->setActive(false);
}

void Goal::onTriggerEnter(engine::Collider& other) {
    if (other.object().tag != tags::kBall || !ingame) return;
    // isGoalScored is set by countGoal(), so a ball that bounces out and in again does not score
    // twice.
    if (ingame->isGoalScored || ingame->isBallDead() || ingame->state == BREAK_TIME) return;
    GoalKeeper& keeper = *goalKeeper->get<GoalKeeper>();
    if (keeper.state == GoalKeeper::GoalKeeper_State::PASS_HAND) return;

    keeper.letGo();
    // The keeper stops colliding while the ball goes on into the net; enableCollider() restores
    // him about 2.1 seconds later, 0.5 and then 1.6.
    keeper.capsuleCollider->setEnabled(false);
    Ball& ball = *ingame->Ball;
    ball.owner = nullptr;
    ball.endPass();
    ball.BallRigidbody->setKinematic(false);

    // The volume belongs to the keeper who defends it, so a ball past the opponents' keeper counts
    // for the own team whoever touched it last.
    const bool byOwnTeam = goalKeeper->tag == tags::kOpponentKeeper;
    countGoal(byOwnTeam);
    announce(byOwnTeam);
    callAfter(0.5f, &Goal::changeState);
}

void Goal::countGoal(bool byOwnTeam) {
    if (byOwnTeam) {
        GameStatsScript::ownTempTeamGoals = ++ingame->score_local;
        ++CoreLevels::instance->goals;
    } else {
        GameStatsScript::otherTempTeamGoals = ++ingame->score_visiting;
    }
    ingame->scoredbylocal = byOwnTeam;
    ingame->scoredbyvisiting = !byOwnTeam;
    ingame->timeToChangeState = 0;
    ingame->isGoalScored = true;
}

void Goal::announce(bool byOwnTeam) {
    SoundEffectManager::playGoalSound();
    GoalHud::totalGoals = std::to_string(byOwnTeam ? ingame->score_local : ingame->score_visiting);
    GoalHud::flag = GoalHud::teamName = byOwnTeam ? ControllerScript::team1Name : ControllerScript::team2Name;
    ingame->goalHud->setActive(true);
    ingame->gameplayHud->setActive(false);

    goalLabel = engine::findByTag(tags::kGoalLabel);
    if (goalLabel) engine::scaleTo(*goalLabel, {1, 1, 1}, {.seconds = 0.5f, .ease = engine::Ease::InOutBounce});
}

void Goal::changeState() {
    // Meanwhile the whistle may have gone, or the celebration been skipped.
    if (ingame->isGoalScored && ingame->state != BREAK_TIME) ingame->state = PRE_GOAL;
    // The label is looked up at each goal and may be absent, in which case both tweens are
    // skipped.
    if (goalLabel) {
        engine::scaleTo(*goalLabel, {0, 0, 1}, {.seconds = 0.5f, .delay = 1, .ease = engine::Ease::InOutBounce});
    }
    callAfter(1.6f, &Goal::enableCollider);
}

void Goal::enableCollider() {
    goalKeeper->get<engine::CapsuleCollider>()->setEnabled(true);
}
