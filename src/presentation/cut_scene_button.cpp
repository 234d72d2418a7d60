/*
 * Steps the match intro along by counting calls of `disableMe`: the first shows the stakes, and
 * the next ends the intro and hides the panel. Ending it stops the camera's tweens, sets the flags
 * that let the match begin, and restores normal time and the buttons.
 */
#include "presentation/cut_scene_button.h"

#include "career/challenges/core_levels.h"
#include "career/game_mode_manager.h"
#include "engine/clock.h"
#include "engine/scene/scene.h"
#include "engine/ui/tween_components.h"
#include "match/core_game.h"
#include "shell/sound_effect_manager.h"
#include "state/tags.h"

void CutSceneButton::onStart() {
    if (actionButtons) actionButtons->setActive(false);
    instruction->setText("Mission Objective");
}

void CutSceneButton::disableMe() {
    if (count++ == 0) {
        showMission();
    } else {
        endIntro();
    }
}

void CutSceneButton::showMission() {
    const LevelManager::Level& level = CoreLevels::currentLevel();
    // `timePassed` is in seconds: 4530 gives 75.5, which the cast shows as minute 75.
    if (GameModeManager::mode == GameMode::WORLDMAP) {
        instruction->setText(level.statement);
    } else {
        // Other modes borrow the level's minute and score, but not its rules.
        instruction->setText("Kick-off in minute {}, with the score at {} - {}",
                             static_cast<int>(level.timePassed / 60), level.ownGoals, level.opponentGoals);
    }
    callAfter(1, &CutSceneButton::playSound);
}

void CutSceneButton::endIntro() {
    CoreGame& game = *CoreGame::inGame;
    engine::Object& camera = game.object();
    camera.get<engine::TweenRotation>()->setEnabled(false);
    camera.get<engine::TweenPosition>()->setEnabled(false);
    // The parent's tween has to stop before the rotation is reset, or it could turn the parent
    // again.
    camera.parent()->get<engine::TweenRotation>()->setEnabled(false);
    camera.parent()->setRotation({});

    // `InGameCameraScript` leaves the camera alone until `isCutSceneEnd` is set.
    game.isCutSceneEnd = game.shouldKickOffNow = true;
    if (const auto cutScene = engine::findByTag(tags::kCutScene)) cutScene->setActive(false);
    engine::setTimeScale(1);
    if (actionButtons) actionButtons->setActive(true);
    object().setActive(false);
    // A second tap within a second of the first would otherwise leave the typing sound still to
    // come.
    cancelCalls(&CutSceneButton::playSound);
    // The director may have shown them under the intro; their time starts anew.
    goalIndicators->setActive(false);
    goalIndicators->setActive(true);
}

void CutSceneButton::playSound() {
    SoundEffectManager::playTypeWriterSound();
}
