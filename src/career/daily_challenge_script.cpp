/*
 * Switches the button and its text each frame by asking the timer whether a day has passed.
 */
#include "career/daily_challenge_script.h"

void DailyChallengeScript::onStart() {
    // Stays locked until the first `onLateFrame` has consulted the timer.
    dailyChallengeButton->interactable = false;
    dayCheck();
}

void DailyChallengeScript::onLateFrame() {
    dailyChallengeButton->interactable = !timer_.isRunning();
    if (timer_.isRunning()) {
        timer_.showTimeLeft(*remainingTime);
    } else {
        remainingTime->setText("new challenge available");
    }
}

void DailyChallengeScript::playDailyChallengeButton() {
    DailyTimer::recordAcceptance();
    remainingTime->setText("Challenge Accepted...");
}
