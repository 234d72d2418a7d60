/*
 * Runs a bomb on a timer from its creation: armed, then spent but visible, then hidden. blowUp is
 * the other way out and disarms it early, hands the victim over to its death script and leaves a
 * print a second later.
 */
#include "match/hazards/bomb.h"

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/tween_components.h"
#include "match/hazards/death_player_script.h"
#include "match/player.h"
#include "shell/instantiate_menu_manager.h"
#include "shell/sound_effect_manager.h"
#include "state/game_stats_script.h"

namespace {

// Shared by the tween's delay and the disarming, so the two coincide. With an expose time of 5,
// the bomb is disarmed at 4.2 seconds and hidden at 6.
constexpr float kArmedSeconds = GameStatsScript::bombExposeTime - 0.8f;
constexpr float kSpentSeconds = 1.8f;
constexpr float kPrintHeight = 0.1f;

}  // namespace

void Bomb::onCreate() {
    object().getInChildren<engine::TweenRotation>()->options.delay = kArmedSeconds;
    run(topSettings());
}

engine::Routine Bomb::topSettings() {
    co_await engine::seconds(kArmedSeconds);
    object().get<engine::Collider>()->setEnabled(false);
    co_await engine::seconds(kSpentSeconds);
    object().getInChildren<engine::MeshRenderer>()->setEnabled(false);
}

void Bomb::blowUp(engine::Object& victim) {
    // Switched off first, so that one bomb does not take a second victim.
    object().get<engine::Collider>()->setEnabled(false);
    if (const auto player = victim.get<Player>()) player->setEnabled(false);
    victim.get<engine::CapsuleCollider>()->setEnabled(false);
    victim.add<DeathPlayerScript>();
    // Kept in a member because setEffectedArea needs the same spot later and takes no arguments.
    blastSite_ = engine::level(object().position()) + engine::kUp * kPrintHeight;
    engine::openAt(templates::kExplosion, blastSite_);
    SoundEffectManager::playDeathSound();
    callAfter(1, &Bomb::setEffectedArea);
}

void Bomb::setEffectedArea() {
    InstantiateMenuManager::openAt(&InstantiateMenuManager::BombPrintsSprite, blastSite_);
}
