/*
 * Keeps the grass number in `GameConstants` and the menu's picture in step. A choice stores its
 * number first and then redraws, since `setSelection` reads the stored value back, as it also does
 * on start. Both buttons ask for the next screen before they destroy this menu's root.
 */
#include "career/world_map/stadium_selection_menu_listener.h"

#include "engine/log.h"
#include "engine/scene/resources.h"
#include "shell/instantiate_menu_manager.h"
#include "state/controller_script.h"
#include "state/game_constants.h"
#include "state/sprite_paths.h"

void StadiumSelectionMenuListener::GroundTextureChange(engine::Object& choice) {
    const int number = std::stoi(choice.name);
    randomFields->texture = engine::Resources<engine::Texture>::load(sprites::grass(number));
    engine::log("........... field name is {}", choice.name);
    GameConstants::setGroundNumber(number);
    setSelection();
}

void StadiumSelectionMenuListener::setSelection() {
    const int chosen = GameConstants::getGroundNumber();
    fieldTexture->setSprite(sprites::grass(chosen));
    // Grasses count from 1 and markers from 0: grass 3 lights `selectedButtons[2]` and turns the
    // others off.
    for (int index = 0; index < std::ssize(selectedButtons); ++index)
        selectedButtons[index]->setActive(index + 1 == chosen);
}

void StadiumSelectionMenuListener::NextButtonClicked() {
    ControllerScript::LoadEntranceScene();
    object().root().destroy();
}

void StadiumSelectionMenuListener::BackButtonClicked() {
    InstantiateMenuManager::open(&InstantiateMenuManager::worldMap);
    object().root().destroy();
}
