/*
 * Decides whether a touch on a bomb hurts a player and records the result. A hit in a live phase
 * of the match frees the ball from the victim, blows him up, then raises his side's total and
 * marks the injury as fresh. The statics of DeathPlayerRecordScript and the playerDead flag carry
 * the news to the HUD panel.
 */
#include "match/hazards/bomb_effects.h"

#include "engine/ui/tween_components.h"
#include "match/ball.h"
#include "match/core_game.h"
#include "match/hazards/death_player_record_script.h"
#include "state/controller_script.h"
#include "state/game_stats_script.h"

bool BombEffects::areBombsLive() {
    using enum CoreGame::InGameState;
    if (!CoreGame::inGame) return false;
    const auto state = CoreGame::inGame->state;
    return state == PLAYING || state == GOAL_KICK || state == GOAL_KICK_KICKING;
}

void BombEffects::onCreate() {
    Bomb::onCreate();
    object().getInChildren<engine::TweenColour>()->options.seconds = GameStatsScript::bombExposeTime / 2;
}

void BombEffects::onContactEnter(const engine::Contact& contact) {
    // areBombsLive() is also what proves CoreGame::inGame is set, as it is dereferenced below
    // without another test.
    const auto victim = contact.other.object().get<Player>();
    // One who is coming down from an earlier blast is counted already.
    if (!victim || !victim->isEnabled() || !areBombsLive()) return;
    injure(*victim);

    const bool isOpponent = victim->isOpponent();
    // The pre-increment feeds both counters: a side's third casualty makes its total 3 and
    // deathCount 3.
    DeathPlayerRecordScript::deathCount =
        ++(isOpponent ? GameStatsScript::totalOpponentDeaths : GameStatsScript::totalOwnPlayerDeaths);
    DeathPlayerRecordScript::deathPlayerName = isOpponent ? ControllerScript::team2Name : ControllerScript::team1Name;
    CoreGame::inGame->playerDead = true;
    CoreGame::inGame->playerDeadTime = 0;
}

void BombEffects::injure(Player& victim) {
    Ball& ball = *victim.Ball;
    if (victim.hasBall()) ball.owner = ball.inputPlayer = nullptr;
    if (ball.passingDest == &victim.object()) ball.endPass();
    blowUp(victim.object());
}
