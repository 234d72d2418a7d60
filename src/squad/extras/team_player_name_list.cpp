/*
 * Starts the label with the team's name, while UpdateMyName stores its text as the player's name.
 * The saveName picture tells whether the text is being edited or is stored.
 */
#include "squad/extras/team_player_name_list.h"

#include "state/controller_script.h"
#include "state/game_constants.h"
#include "state/sprite_paths.h"

void TeamPlayerNameList::onCreate() {
    playerName->setLiteral(ControllerScript::team1Name);
}

void TeamPlayerNameList::edittingMyName() {
    saveName->setSprite(sprites::kNameBeingEdited);
}

void TeamPlayerNameList::UpdateMyName() {
    object().name = playerName->text();
    GameConstants::setPlayerName(object().name);
    saveName->setSprite(sprites::kNameStored);
}
