#pragma once

#include "career/competitions/competition_dialog.h"

/// Tells the player that the own team is out of the world cup.
class wcLossMenuListener : public CompetitionDialog {
public:
    /// Resets the cup.
    void okButtonClicked();
    /// Leaves the cup where it stands.
    void closeButtonClicked();

private:
    void onStart() override;
};

/// Pays the prize of the final, won or lost.
class wcFinalDialogue : public FinalDialog {
public:
    /// Leaves the cup decided, with its bracket to look at.
    void okButtonClicked();
    /// Resets the cup.
    void closeButtonClicked();

private:
    void onStart() override;
};
