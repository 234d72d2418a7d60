/*
 * On the first visit, holds the menus back and opens the intro. When showTitle reports its end,
 * the title appears, onFrame counts its visible time, and the continue button finally brings up
 * the menus. The static alreadyLoaded outlives the scene, so later visits get the menus at once.
 */
#include "shell/start_up_game_listener.h"

#include "engine/clock.h"
#include "engine/scene/scene.h"
#include "state/tags.h"
#include "state/template_paths.h"

namespace {

constexpr float kTitleAloneSeconds = 3;

}  // namespace

void StartUpGameListener::showTitle() {
    if (const auto screen = engine::findByTag<StartUpGameListener>(tags::kTitleScreen))
        screen->soccerTitle->setActive(true);
    // Set even when no title screen is found, so the intro is not opened again.
    alreadyLoaded = true;
}

void StartUpGameListener::onCreate() {
    showMenus(alreadyLoaded);
    if (!alreadyLoaded) engine::open(templates::kTitleIntro);
}

void StartUpGameListener::onFrame() {
    // Time spent on the intro does not count towards the title's three seconds.
    if (!soccerTitle->isActiveInScene()) return;
    timeSpan += engine::deltaTime();
    if (timeSpan > kTitleAloneSeconds) continueButton->setActive(true);
}

void StartUpGameListener::continueButtonClicked() {
    showMenus(true);
    if (const auto intro = engine::findByTag(tags::kTitleIntro)) intro->destroy();
    object().root().destroy();
}

void StartUpGameListener::showMenus(bool shown) {
    headerMenu->setActive(shown);
    MenuManagement->setActive(shown);
}
