#pragma once

#include "career/competitions/competition_result_screen.h"
#include "career/competitions/team_widgets.h"

/// Closes a league match, and after the ninth the league.
class LeaguaeMatchEndMenuManager : public CompetitionResultScreen {
public:
    /// The own team's line of the table with this match counted.
    StandingsRow ownRow;
    engine::Handle<engine::Label> placeLabel;

    void nextMatchButtonClicked();
    void QuitMatchButtonClicked();
    /// Names the price of a replay, which the league does not grant.
    void restartButtonClicked();
    /// To the main menu, keeping the league or giving it up.
    void AlertDialogConfirmButtonClicked();
    void AlertDialogCancelButtonClicked();

private:
    void onStart() override;
    void showOwnRow();
    void FindWinner();
};
