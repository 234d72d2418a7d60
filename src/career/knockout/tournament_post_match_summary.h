#pragma once

#include "career/competitions/competition_result_screen.h"

/// Closes a round of the knockout tournament. Only a win keeps the player in.
class TournamentPostMatchSummary : public CompetitionResultScreen {
public:
    engine::Handle<engine::Label> roundLabel;

    void nextMatchButtonClicked();
    void QuitMatchButtonClicked() { nextMatchButtonClicked(); }
    void restartButtonClicked();

private:
    void onStart() override;
    void recordRound();
    void AlertDialogConfirmButtonClicked();

    int round_ = 1;
};
