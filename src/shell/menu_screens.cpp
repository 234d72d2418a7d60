/*
 * Looks through the running canvases, either to clear away the full screens or to learn whether
 * one remains beneath a closing pop-up.
 */
#include "shell/menu_screens.h"

#include <algorithm>

#include "engine/ui/canvas.h"
#include "shell/instantiate_menu_manager.h"

namespace {

bool isFullScreen(const engine::Canvas* canvas) {
    // A doomed canvas no longer counts, so a screen already on its way out cannot stand in for a
    // visible one.
    return canvas->layer == engine::Layer::Screen && canvas->modal && !canvas->object().isDoomed();
}

}  // namespace

void closeFullScreens() {
    for (const engine::Canvas* canvas : engine::Canvas::running()) {
        if (isFullScreen(canvas)) canvas->object().root().destroy();
    }
}

void closeOntoScreenOrMainMenu(engine::Object& popUp) {
    popUp.root().destroy();
    if (std::ranges::none_of(engine::Canvas::running(), isFullScreen))
        InstantiateMenuManager::open(&InstantiateMenuManager::mainMenu);
}
