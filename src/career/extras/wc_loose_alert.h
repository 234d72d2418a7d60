#pragma once

#include "career/competitions/competition_dialog.h"

/// Offers a paid rematch of a lost world-cup match.
class wcLooseAlert : public CompetitionDialog {
public:
    void okButtonClicked();
    void closeButtonClicked();

private:
    void onStart() override;
};
