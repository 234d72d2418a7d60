/*
 * Lets buttons change two shared settings, totRounds and totTime, within fixed limits. The buttons
 * do not touch the labels: onFrame rewrites both from the shared values, so a change shows when it
 * next runs.
 */
#include "shell/extras/play_mode_setting.h"

#include <algorithm>

#include "engine/scene/scene.h"
#include "services/adverts.h"
#include "state/controller_script.h"
#include "state/game_constants.h"
#include "state/template_paths.h"

namespace {

constexpr int kMostRounds = 3;
constexpr int kStepSeconds = 20;
constexpr int kLongestSeconds = 180;

}  // namespace

void PlayModeSetting::onFrame() {
    roundLabel->setNumber(GameConstants::totRounds);
    timeLabel->setNumber(GameConstants::totTime);
}

void PlayModeSetting::RoundIncButtonClicked() {
    // Rounds stop at 3 going up and at 1 going down, without wrapping round.
    GameConstants::totRounds = std::min(GameConstants::totRounds + 1, kMostRounds);
}

void PlayModeSetting::RoundDecButtonClicked() {
    GameConstants::totRounds = std::max(GameConstants::totRounds - 1, 1);
}

void PlayModeSetting::TimeIncButtonClicked() {
    // Clamped rather than refused: from 170, a step gives 190, which becomes 180.
    GameConstants::totTime = std::min(GameConstants::totTime + kStepSeconds, kLongestSeconds);
}

void PlayModeSetting::TimeDecButtonClicked() {
    GameConstants::totTime = std::max(GameConstants::totTime - kStepSeconds, 0);
}

void PlayModeSetting::backButtonClicked() {
    engine::open(templates::kVersus3d);
    object().root().destroy();
}

void PlayModeSetting::PlayButtonClicked() {
    adverts::request(AdConstants::States::OnPlaying);
    ControllerScript::LoadGamePlayScene();
    object().root().destroy();
}
