#pragma once

#include <string>
#include <vector>

#include "career/competitions/competition_result_screen.h"
#include "state/competition_records.h"

/// Closes a group match, the semi-final or the final of the world cup.
class wcEndMatchSummary : public CompetitionResultScreen {
public:
    /// Names the round just played.
    engine::Handle<engine::Label> roundLabel;

    void nextMatchButtonClicked();
    void QuitMatchButtonClicked();
    void restartButtonClicked();

private:
    /// All that a result changes in the cup.
    struct Standing {
        std::vector<tournamentTeam> groups;
        int matchNumber = 0;
        int knockoutMatch = 0;
        std::string winningTeamName;
    };

    void onStart() override;
    void countMatch();
    void AlertDialogConfirmButtonClicked();

    Standing beforeMatch_;
};
