#pragma once

#include "career/daily_timer.h"
#include "engine/ui/button.h"

/// Keeps the daily-challenge button locked for a day after it was last used.
class DailyChallengeScript : public engine::Behaviour {
public:
    engine::Handle<engine::Button> dailyChallengeButton;
    engine::Handle<engine::Label> remainingTime;

    void dayCheck() { timer_ = {}; }
    void playDailyChallengeButton();

private:
    void onStart() override;
    void onLateFrame() override;

    DailyTimer timer_;
};
