#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/label.h"

/// Sets a number of rounds and a time per round, which no match reads.
class PlayModeSetting : public engine::Behaviour {
public:
    engine::Handle<engine::Label> roundLabel, timeLabel;

    void RoundIncButtonClicked();
    void RoundDecButtonClicked();
    void TimeIncButtonClicked();
    void TimeDecButtonClicked();
    void backButtonClicked();
    void PlayButtonClicked();

private:
    void onFrame() override;
};
