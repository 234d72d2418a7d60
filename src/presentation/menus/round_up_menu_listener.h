#pragma once

#include <string_view>

#include "engine/scene/behaviour.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

/// The screen that closes each half: both sides' figures, then on to the second half or to the mode's end screen.
class RoundUpMenuListener : public engine::Behaviour {
public:
    engine::Handle<engine::Label> totalPass, totalAttacks, totalGoals, totalDeaths;
    engine::Handle<engine::Label> oTotalPass, oTotalAttacks, oTotalGoals, oTotalDeaths;
    engine::Handle<engine::Label> ownTeamLabel, otherTeamLabel;
    engine::Handle<engine::Image> team1Flag, team2Flag;
    /// The title, and under it the reason for an early end.
    engine::Handle<engine::Label> currentRoundLabel, status;
    /// Offered once the match is over.
    engine::Handle<engine::Object> lineUpButton;

    void continueButtonClicked();
    void lineUpButtonClicked();

private:
    void onStart() override;
    void showSides();
    void showOutcome();
    void startSecondHalf();

    engine::Handle<engine::Object> hud;
    /// A second half is to come.
    bool isHalfTime = false;
};
