/*
 * Labels one button for each country of the chosen map and starts a match against the one clicked.
 * The two classes are linked by the button object's name: the menu writes the country code there,
 * and the click handler reads it back as the opponent.
 */
#include "career/map_scene/country_selection.h"

#include "career/game_mode_manager.h"
#include "career/map_scene/level_selection_manager.h"
#include "engine/log.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "shell/menu_manager.h"
#include "state/controller_script.h"
#include "state/sprite_paths.h"
#include "state/template_paths.h"

void CountrySelectionMenuListener::onStart() {
    const auto codes = LevelSelectionManager::teamsForContinent(LevelSelectionManager::instance().selectedMapNumber);
    for (std::size_t index = 0; index < countryButtons.size(); ++index) {
        engine::Object& button = *countryButtons[index];
        // A map with three countries keeps the first three buttons and destroys the rest.
        // Countries beyond the number of buttons would not be shown.
        if (index >= codes.size()) {
            button.destroy();
            continue;
        }
        engine::log("{}", codes[index]);
        // This name is what `OnClick` takes as the opponent, so it has to be the bare code.
        button.name = codes[index];
        button.getInChildren<engine::Image>()->setSprite(sprites::flag(codes[index]));
        button.getInChildren<engine::Label>()->setLiteral(codes[index]);
    }
}

void CountrySelectionMenuListener::backButtonClicked() {
    engine::open(templates::kMapSelection);
    object().root().destroy();
}

void CountrySelectionButtonListener::OnClick() {
    // The choice is kept both for the match and in the map scene's manager.
    ControllerScript::team2Name = LevelSelectionManager::instance().selectedOponentCountry = object().name;
    engine::log("--->>>> {}", object().name);
    // The training ends in this scene too, and leaves its own mode behind.
    GameModeManager::mode = GameMode::MAP;
    // Mode, menu state and opponent are set before the match scene is loaded.
    MenuManager::state = MenuManager::MenuState::MAP_MENU;
    ControllerScript::LoadGamePlayScene();
}
