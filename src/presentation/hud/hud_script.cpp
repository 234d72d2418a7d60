#include "presentation/hud/hud_script.h"

#include "engine/ui/label.h"
#include "presentation/menus/pause_menu_listener.h"
#include "state/controller_script.h"
#include "state/game_constants.h"

void HudScript::onStart() {
    GameConstants::loadMySelectedTeam();
    if (object().name == kOwnName) {
        object().get<engine::Label>()->setLiteral(ControllerScript::shortLabelOf(ControllerScript::team1Name));
    } else if (object().name == kOpponentName) {
        // The index gives the opponents their strength; their name is the one that was chosen.
        ControllerScript::getTeamNameInt(ControllerScript::team2);
        object().get<engine::Label>()->setLiteral(ControllerScript::shortLabelOf(ControllerScript::team2Name));
    }
}

void HudScript::clicked() {
    if (object().name == kPauseButton) PauseMenuListener::openUnlessPaused();
}
