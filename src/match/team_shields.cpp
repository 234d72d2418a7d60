/*
 * Looks up the stored side name once, at the start; a name without an entry leaves the cloth's
 * texture as it was.
 */
#include "match/team_shields.h"

#include "career/friendly/friendly_match.h"

void TeamShield::onStart() {
    const auto shield = shields.find(side_.get());
    if (shield != shields.end()) cloth->texture = shield->second;
}

AskLocalShield::AskLocalShield() : TeamShield(FriendlyMatch::kLocal) {}

AskVisitShield::AskVisitShield() : TeamShield(FriendlyMatch::kVisit) {}
