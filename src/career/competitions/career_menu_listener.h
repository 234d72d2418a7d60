/*
 * Declares the hub's widgets, which `onStart` fills once from the stored progress.
 */
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "shell/competition_entry.h"

/// The career hub: the three long competitions with their progress.
class CareerMenuListener : public CompetitionEntry {
public:
    // Bars are filled from 0 to 1.
    engine::Handle<engine::Image> KOMatchProgress, wcMatchprogress, wcLeaguaeProgress;
    // The league has a bar but no count, so it has no label here.
    engine::Handle<engine::Label> totalKOteamsLabel, wcTotalMatchesPlayedLabel;
    engine::Handle<engine::Object> KoProgressWidget, WcProgressWidget, LeaguaeProgressWidget;

    void BackButtonClicked();

private:
    void onStart() override;
};
