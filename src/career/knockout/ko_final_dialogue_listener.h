#pragma once

#include "career/competitions/competition_dialog.h"

/// Pays the prize of the knockout tournament. Both buttons reset it.
class koFinalDialogueListener : public FinalDialog {
public:
    /// Lets the celebration go on.
    void okButtonClicked();
    void closeButtonClicked();

private:
    void onStart() override;
    void resetAndClose();
};
