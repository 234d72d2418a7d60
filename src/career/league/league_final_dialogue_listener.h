#pragma once

#include "career/competitions/competition_dialog.h"

/// Pays the prize of a won league.
class leaguageFinalDialogueListener : public FinalDialog {
public:
    void okButtonClicked();
    void closeButtonClicked() { okButtonClicked(); }

private:
    void onStart() override;
};
