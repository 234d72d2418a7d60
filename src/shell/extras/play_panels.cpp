/*
 * Drives the panels of the play scene from a single state. Buttons pass a state to switchTo, which
 * hands it to the registered GamePlayListineer; changeState then opens the matching panel. Restart
 * and home go on to load a scene only if a holder took the change.
 */
#include "shell/extras/play_panels.h"

#include "engine/log.h"
#include "engine/scene/scene.h"
#include "state/scene_names.h"

namespace {

using enum GamePlayListineer::States;

/// False when the scene has no holder.
bool switchTo(GamePlayListineer::States state) {
    if (GamePlayListineer::instance) GamePlayListineer::instance->changeState(state);
    return bool(GamePlayListineer::instance);
}

}  // namespace

void GamePlayListineer::onCreate() {
    if (!instance) instance = this;
}

void GamePlayListineer::changeState(States myState) {
    currentState = myState;
    loadingPanel->setActive(myState == OnLoad);
    // Loading leaves the other panels as they are; the next state sets them.
    if (myState == OnLoad) return;
    if (myState == OnHub) hubPanel->setActive(true);
    // Each comparison turns its panel on or off, so at most one of these four is open: Paused
    // after Win closes the win panel.
    pausedPanel->setActive(myState == Paused);
    failPanel->setActive(myState == Failed);
    rateusPanel->setActive(myState == Rateus);
    winPanel->setActive(myState == Win);
}

void HubListineer::showPauseButton() {
    switchTo(Paused);
}

void HubListineer::showFailButton() {
    switchTo(Failed);
}

void HubListineer::showRateButton() {
    switchTo(Rateus);
}

void HubListineer::showWinButton() {
    switchTo(Win);
}

void LeavePlayButtons::restartButtonClicked() {
    engine::log("restartButtonClicked");
    // Reloads the current scene, whose holder returns to the hub in onStart.
    if (switchTo(OnLoad)) engine::loadScene(engine::currentSceneIndex());
}

void LeavePlayButtons::homeButtonClicked() {
    engine::log("homeRateButtonClicked");
    if (switchTo(OnHub)) engine::loadScene(scenes::kMainMenuAlias);
}

void PauseListineer::resumeButtonClicked() {
    engine::log("resumeButtonclicked");
    switchTo(OnHub);
}

void WinListineer::nextButtonClicked() {
    engine::log("nextButtonClicked");
}

void RateUsListineer::closeRateButtonClicked() {
    engine::log("closeRateButtonClicked");
    switchTo(OnHub);
}

void RateUsListineer::RateButtonClicked() {
    engine::log("rateButtonClicked");
}
