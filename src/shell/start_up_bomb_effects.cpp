/*
 * Links the bomb to the title screen: once the base class has done its part in setEffectedArea,
 * the title is shown.
 */
#include "shell/start_up_bomb_effects.h"

#include "engine/physics/collider.h"
#include "shell/start_up_game_listener.h"
#include "state/tags.h"

void startUpBombEffects::onContactEnter(const engine::Contact& contact) {
    engine::Object& other = contact.other.object();
    // Contacts with objects of other tags leave the bomb as it is.
    if (other.tag == tags::kOwnPlayer || other.tag == tags::kOpponent) blowUp(other);
}

void startUpBombEffects::setEffectedArea() {
    Bomb::setEffectedArea();
    enableTitle();
}

void startUpBombEffects::enableTitle() {
    StartUpGameListener::showTitle();
}
