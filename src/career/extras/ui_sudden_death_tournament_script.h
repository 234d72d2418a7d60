#pragma once

#include "career/knockout/sudden_death_tournament_script.h"

/// The bracket's twin, whose flags rest at a quarter of their size and which has no cup to show.
class UiSuddenDeathTournamentScript : public KnockoutBracket {
public:
    static constexpr float kFlagScale = 0.25f;

    UiSuddenDeathTournamentScript()
        : KnockoutBracket({0.255f, "reset the tournament? all changes will be lost.",
                           "you lost the tournament. Do you want to reset current tournament?"}) {}
};
