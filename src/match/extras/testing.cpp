/*
 * Developer tools that poll key releases or refresh labels on each frame. They act directly on the
 * running match, on one player's speeds and on a keeper's animator flags. The tools do not know of
 * each other, so A and S reach both the match keys and the keeper figure when both are in a scene.
 */
#include "match/extras/testing.h"

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/log.h"
#include "match/animation_parameters.h"
#include "match/core_game.h"
#include "presentation/hud/scorer_time_hud.h"

using engine::Key;
using engine::wasKeyReleased;

void Testing::onFrame() {
    // Forty-five minutes of sixty seconds on the match clock.
    constexpr float kHalfTimeGameSeconds = 2700;
    if (!testing) return;
    const CoreGame& match = *CoreGame::inGame;
    if (wasKeyReleased(Key::A) || wasKeyReleased(Key::S)) {
        for (const auto& keeper : {match.goalKeeperOwn, match.goalKeeperOpponent})
            keeper->setActive(wasKeyReleased(Key::S));
    }
    for (const auto& hidden : {oppo, bomb, timeText}) {
        if (hidden && wasKeyReleased(Key::O)) hidden->setActive(false);
    }
    if (wasKeyReleased(Key::P)) oppo->setActive(true);
    if (wasKeyReleased(Key::D) || wasKeyReleased(Key::F)) engine::log(" d press : ");
    if (wasKeyReleased(Key::D) && match.scorerTime) match.scorerTime->timeMatch = kHalfTimeGameSeconds;
}

void SpeedVaryButtons::onFrame() {
    increaseLabel->setLiteral(fmt::format("increase speed{:.3g}", player->Speed));
    decreaseLabel->setLiteral(fmt::format("decrase speed {:.3g}", player->Speed));
}

void SpeedVaryButtons::vary(float change) {
    player->Speed += change;
    // Both attack speeds are overwritten, not shifted, so their own values are lost at the first
    // press: a Speed of 5 raised by 0.2 leaves all three at 5.2.
    player->opponentAttackSpeed = player->playerAttackSpeed = player->Speed;
}

void GKHandler::onFrame() {
    engine::Animator& animator = *object().get<engine::Animator>();
    // The looping stance is always past its end, so the keys come last.
    if (animator.currentState().normalisedTime > 0.9f) {
        // Dropping both flags near the end of a clip keeps a single key press from holding the
        // motion on.
        animator.setBool(motion::kThrow, false);
        animator.setBool(motion::kShoot, false);
    }
    if (wasKeyReleased(Key::A)) {
        engine::log("throw");
        animator.setBool(motion::kThrow, true);
    }
    if (wasKeyReleased(Key::S)) animator.setBool(motion::kShoot, true);
}
