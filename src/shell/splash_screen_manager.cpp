/*
 * Waits 2.5 seconds in a coroutine, without blocking frames, then changes scene.
 */
#include "shell/splash_screen_manager.h"

#include "engine/scene/scene.h"
#include "state/scene_names.h"

engine::Routine SplashScreenManager::pluginScene() {
    co_await engine::seconds(2.5f);
    engine::loadScene(scenes::kPlugin);
}
