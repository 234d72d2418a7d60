#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

/// The progress tracker: the lifetime figures, and a bar that rises to the win rate.
class PlayerAchievementsMenu : public engine::Behaviour {
public:
    engine::Handle<engine::Label> totalMatchesWonLabel, totalMatchesPlayedLabel, winRateLabel, challengesLabel,
        totalGoalsLabel, totalPassLabel, percentageSliderLabel;
    engine::Handle<engine::Image> progressSlider;
    engine::AudioClipRef progressIncreaseSound;

    void backButtonClicked();
    void progressBarHelpButton();

private:
    void onStart() override;
    engine::Routine raiseBar(int won, int played);
};
