#include "match/hazards/bomb_effects.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/tween_components.h"
#include "match/ball.h"
#include "match/core_game.h"
#include "match/hazards/death_player_record_script.h"
#include "match/hazards/death_player_script.h"
#include "shell/instantiate_menu_manager.h"
#include "shell/sound_effect_manager.h"
#include "state/controller_script.h"
#include "state/game_stats_script.h"

namespace {

constexpr float kArmedSeconds = GameStatsScript::bombExposeTime - 0.8f;
constexpr float kSpentSeconds = 1.8f;
constexpr float kPrintHeight = 0.1f;

}  // namespace

bool BombEffects::areBombsLive() {
    using enum CoreGame::InGameState;
    if (!CoreGame::inGame) return false;
    const auto state = CoreGame::inGame->state;
    return state == PLAYING || state == GOAL_KICK || state == GOAL_KICK_KICKING;
}

void BombEffects::onCreate() {
    object().getInChildren<engine::TweenRotation>()->options.delay = kArmedSeconds;
    object().getInChildren<engine::TweenColour>()->options.seconds = GameStatsScript::bombExposeTime / 2;
    run(burnDown());
}

engine::Routine BombEffects::burnDown() {
    co_await engine::seconds(kArmedSeconds);
    object().get<engine::Collider>()->setEnabled(false);
    co_await engine::seconds(kSpentSeconds);
    object().getInChildren<engine::MeshRenderer>()->setEnabled(false);
}

void BombEffects::onContactEnter(const engine::Contact& contact) {
    const auto victim = contact.other.object().get<Player>();
    // One who is coming down from an earlier blast is counted already.
    if (!victim || !victim->isEnabled() || !areBombsLive()) return;
    object().get<engine::Collider>()->setEnabled(false);
    injure(*victim);

    const bool isOpponent = victim->isOpponent();
    DeathPlayerRecordScript::deathCount =
        ++(isOpponent ? GameStatsScript::totalOpponentDeaths : GameStatsScript::totalOwnPlayerDeaths);
    DeathPlayerRecordScript::deathPlayerName = isOpponent ? ControllerScript::team2Name : ControllerScript::team1Name;
    CoreGame::inGame->playerDead = true;
    CoreGame::inGame->playerDeadTime = 0;
    callAfter(1, &BombEffects::setEffectedArea);
}

void BombEffects::injure(Player& victim) {
    Ball& ball = *victim.Ball;
    if (victim.hasBall()) ball.owner = ball.inputPlayer = nullptr;
    if (ball.passingDest == &victim.object()) ball.endPass();
    victim.setEnabled(false);
    victim.capsuleCollider->setEnabled(false);
    victim.object().add<DeathPlayerScript>();
    engine::openAt(templates::kExplosion, object().position());
    SoundEffectManager::playDeathSound();
}

void BombEffects::setEffectedArea() {
    const engine::Vec3 spot = engine::level(object().position()) + engine::kUp * kPrintHeight;
    InstantiateMenuManager::openAt(&InstantiateMenuManager::BombPrintsSprite, spot);
}
