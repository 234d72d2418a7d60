#pragma once

#include <array>

#include "career/competitions/team_widgets.h"
#include "career/league/league.h"
#include "engine/scene/behaviour.h"

/// The league's table, and the way into its next match.
class LeaguaeLevelsMenuManager : public engine::Behaviour {
public:
    /// The number of matches played.
    engine::Handle<engine::Label> matchTitleLabel;
    /// In the order of the table's list, so the leader's row is the last.
    std::array<StandingsRow, league::kTeams> leaguaeTeamsRankingArray;
    Fixture nextMatch;

    void nextButtonClicked();
    void backButtonClicked();

private:
    void onStart() override;
};
