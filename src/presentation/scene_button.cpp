/*
 * Waits, then loads the scene; the name's characters must outlive the wait.
 */
#include "presentation/scene_button.h"

#include "engine/scene/scene.h"

engine::Routine SceneButton::LoadScene(std::string_view name, float delaySeconds) {
    co_await engine::seconds(delaySeconds);
    engine::loadScene(name);
}
