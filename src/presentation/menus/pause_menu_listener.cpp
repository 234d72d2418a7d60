/*
 * Opening the menu stops time, hides the HUD and changes the match sound for the menu's; resuming
 * reverses this, while quitting abandons the match and opens the end screen of the mode. The time
 * scale itself serves as the sign of a pause, so there is no separate flag to keep in step. Where
 * a training manager exists, restarting and ending take the training's own way out.
 */
#include "presentation/menus/pause_menu_listener.h"

#include "career/challenges/core_levels.h"
#include "career/end_screens.h"
#include "career/game_mode_manager.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "engine/scene/scene.h"
#include "engine/ui/localisation.h"
#include "match/core_game.h"
#include "match/training/player_training_manager.h"
#include "services/adverts.h"
#include "shell/instantiate_menu_manager.h"
#include "shell/sound_effect_manager.h"
#include "state/controller_script.h"
#include "state/game_constants.h"
#include "state/tags.h"

namespace {

/// The sound manager outlives the scene, and would play these on.
void stopMatchSounds() {
    SoundEffectManager::stopFinalTimeSound();
    SoundEffectManager::stopGoalSound();
}

}  // namespace

void PauseMenuListener::openUnlessPaused() {
    // A stop of time from elsewhere blocks the menu too, and so does a menu that is already open.
    if (engine::timeScale() <= 0) return;
    InstantiateMenuManager::open(&InstantiateMenuManager::pauseMenu);
    adverts::request(AdConstants::States::OnPause);
}

void PauseMenuListener::onEnable() {
    engine::setTimeScale(0);
    adverts::showBanner();
    // Modes other than the world map show dashes and leave here, without the typewriter sound.
    if (GameModeManager::mode != GameMode::WORLDMAP) return instructionLabel->setLiteral("---");
    // team2 counts from 0, so 4 is shown as level 5.
    instructionLabel->setText("Level {} :-  {}", ControllerScript::team2 + 1,
                              engine::translate(CoreLevels::currentLevel().statement));
    SoundEffectManager::playTypeWriterSound();
}

void PauseMenuListener::onStart() {
    engine::setTimeScale(0);
    // Kept before it is hidden, so that ResumeButtonClicked can show it again; it may be null.
    hud = engine::findByTag(tags::kHud);
    if (hud) hud->setActive(false);
    SoundEffectManager::stopMatchBackgroundSound();
    SoundEffectManager::playMenuBackgroundSound();
}

void PauseMenuListener::onDisable() {
    adverts::hideBanner();
}

void PauseMenuListener::ResumeButtonClicked() {
    // Besides letting the match run, this is what allows openUnlessPaused to open the menu again.
    engine::setTimeScale(1);
    SoundEffectManager::stopMenuBackgroundSound();
    SoundEffectManager::playMatchBackgroundSound();
    engine::log(" resume button clicked : {}", engine::timeScale());
    if (hud) hud->setActive(true);
    object().root().destroy();
}

void PauseMenuListener::RestartButtonClicked() {
    stopMatchSounds();
    // Training is recognised by its manager rather than by the game mode.
    if (PlayerTrainingManager::tInstance) return ControllerScript::LoadTrainingScene();
    ControllerScript::LoadGamePlayScene();
}

void PauseMenuListener::EndMatchButtonClicked() {
    // The training's exit replaces all of QuitMatchConfirm, so no winner is set here for it.
    if (PlayerTrainingManager::tInstance) return PlayerTrainingManager::tInstance->exitButtonClicked();
    QuitMatchConfirm();
}

void PauseMenuListener::AlertDialogConfirmButtonClicked() {
    engine::log("onclick Event recieved in button listener");
    QuitMatchConfirm();
}

// Both the end button and the confirmed dialog finish here. A match that is quit goes to the AI
// whatever the score.
void PauseMenuListener::QuitMatchConfirm() {
    stopMatchSounds();
    if (CoreGame::inGame) CoreGame::inGame->abandon();
    // Set before the end screen opens, so that the result already stands when it does.
    GameConstants::winner = GameConstants::Winner::AI;
    openEndScreenOfMode();
    // Last, because it removes the whole menu along with this object.
    object().root().destroy();
}

void PauseMenuListener::MoreGamesButtonCLicked() {
    adverts::request(AdConstants::States::OnMoreGames);
}

void PauseMenuListener::ShowRewardVideo() {
    adverts::requestRewardedVideo(GameConstants::AdRewardStates::Pause);
}
