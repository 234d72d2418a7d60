/*
 * Shows a random tip, and removes the overlay if no scene is loading shortly after it opened.
 */
#include "shell/loading_menu_manager.h"

#include "engine/random.h"
#include "engine/scene/scene.h"

namespace {

constexpr float kShortDisplaySeconds = 0.4f;

constexpr std::string_view kTips[] = {
    "You can change game duration in settings menu.", "You can change your team in setting menu",
    "Upgrade your player skills in player gym",       "Play league of champions in a knockout format",
    "Keep an eye on statistics in achievements",
};

}  // namespace

void LoadingMenuManager::onStart() {
    qoute->setText(engine::randomElement(kTips));
    run(leaveUnlessLoading());
}

engine::Routine LoadingMenuManager::leaveUnlessLoading() {
    // Unscaled, so that the wait also ends while game time is stopped. The check below runs once,
    // after 0.4 seconds.
    co_await engine::unscaledSeconds(kShortDisplaySeconds);
    if (!engine::isLoadingScene()) object().root().destroy();
}
