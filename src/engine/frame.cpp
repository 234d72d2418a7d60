/*
 * Drives the engine one frame at a time and carries out what the host announces. Input is taken
 * before anything reads it, physics runs before the frame hooks, and doomed objects go last. A
 * request to quit only sets a flag, which the host has to look at.
 */
#include "engine/frame.h"

#include "engine/animation/animator.h"
#include "engine/clock.h"
#include "engine/input/input.h"
#include "engine/launch.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "engine/scene/tween.h"
#include "engine/scene/world.h"
#include "engine/storage/preferences.h"
#include "engine/ui/touch_routing.h"

namespace engine {
namespace {

bool quitRequested = false;
bool background = false;
const LaunchStep restart{StartingValues(quitRequested, background)};

}  // namespace

void runFrame() {
    advanceClock();
    switchSceneIfDue();
    takeQueuedInput();
    routeInputToWidgets();
    world().runStarts();
    // When no time passes, physics and its hooks pause, while the frame hooks and all that follows
    // still run.
    if (deltaTime() > 0) {
        world().runPhysicsStepHooks();
        stepPhysics(deltaTime());
    }
    world().runFrameHooks();
    world().runDueCallsAndRoutines();
    advanceAnimation();
    advanceTweens();
    world().runLateHooks();
    world().destroyDoomed();
}

void setInBackground(bool inBackground) {
    if (inBackground == background) return;
    background = inBackground;
    world().announceBackground(inBackground);
    if (!inBackground) return;
    // Comes after the hooks; the lifts are only queued here and show in the next frame's input.
    releaseAllInput();
    prefs::save();
}

bool isInBackground() {
    return background;
}

void requestQuit() {
    quitRequested = true;
}

bool isQuitRequested() {
    return quitRequested;
}

void shutDown() {
    world().announceQuit();
    world().clearAll();
    prefs::save();
}

}  // namespace engine
