/*
 * Remembers which map was clicked before the country selection opens, since that screen fills its
 * buttons from the remembered number.
 */
#include "career/map_scene/map_selection_menu.h"

#include "career/map_scene/level_selection_manager.h"
#include "engine/scene/scene.h"
#include "shell/menu_manager.h"
#include "state/template_paths.h"

void MapSelectionMenu::mapButtonClicked(engine::Object& map) {
    // The name must begin with a number, or `std::stoi` throws.
    LevelSelectionManager::instance().selectedMapNumber = std::stoi(map.name);
    engine::open(templates::kCountrySelection);
    object().root().destroy();
}

void MapSelectionMenu::backButtonClicked() {
    MenuManager::returnHome();
}
