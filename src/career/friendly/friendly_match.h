#pragma once

#include "engine/scene/behaviour.h"
#include "state/stored_values.h"

/// The button that leads to the choice of sides for a friendly match.
class FriendlyMatch : public engine::Behaviour {
public:
    static constexpr StoredText kKindOfCompetition{"KindCompetition"};
    static constexpr std::string_view kFriendly = "Friendly";
    /// The names of the home side, which the player leads, and of the visitors.
    static constexpr StoredText kLocal{"Local"};
    static constexpr StoredText kVisit{"Visit"};

    void OnClick();

    /// Makes the stored sides those of the matches to come, until the menu scene is up again.
    static void fieldChosenSides();

private:
    engine::Routine openTeamPicker();
};
