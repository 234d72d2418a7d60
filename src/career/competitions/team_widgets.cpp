/*
 * Fills flags, names and own-team marks, for single slots and for both sides of a fixture.
 */
#include "career/competitions/team_widgets.h"

#include "state/controller_script.h"
#include "state/sprite_paths.h"

void TeamSlot::show(std::string_view team) const {
    flag->setSprite(sprites::flag(team));
    name->setLiteral(team);
    if (ownMark) ownMark->setActive(team == ControllerScript::team1Name);
}

void Fixture::show(std::string_view opponentName) const {
    card->setActive(!opponentName.empty());
    // A hidden card keeps its old contents, since there is no flag to look up.
    if (opponentName.empty()) return;
    own.show(ControllerScript::team1Name);
    opponent.show(opponentName);
}
