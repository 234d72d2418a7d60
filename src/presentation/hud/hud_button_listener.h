#pragma once

#include <string_view>

#include "engine/scene/behaviour.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

class Ball;

/// Turns the on-screen buttons into the ball's control flags, and runs the sprint bar, the power meter, the notices
/// and the challenge's status line.
class HudButtonListener : public engine::Behaviour {
public:
    static inline engine::Handle<HudButtonListener> share;

    engine::Handle<Ball> sphere;
    engine::Handle<engine::Image> team1flag, team2flag;
    engine::Handle<engine::Image> powerSliderSprite, sprintBar;
    engine::Handle<engine::Label> notificationLabel, ppgLabel;
    engine::Handle<engine::Object> joystickDummyButton, powerButton;
    /// The shoot and sprint buttons, which set pieces put away.
    engine::Handle<engine::Object> Kick, Sprint;

    /// How much of the sprint is used up, and how much power is still to be waited for; each from 0 to 100.
    float sprintCounter = 100;
    float powerCounter = 60;
    bool isSprintButtonPressed = false;
    /// The power shot is armed.
    bool isPowerButtonPressed = false;

    void passButtonPressed();
    void passButtonReleased();
    void kickButtonPressed();
    void kickButtonReleased();
    void sprintButtonPressed();
    void sprintButtonReleased();
    void powerButtonPressed();
    void pauseButtonClicked();
    void skipCelebrationState();
    void joystickDummyButtonClicked();
    void goldenShoeButtonPressed();

    /// Grows an English text over `animationDuration` seconds, holds it for one and takes it away.
    void showNotificationLabelForText(std::string_view text, float animationDuration);
    void showKickAndSprint(bool shown) {
        Kick->setActive(shown);
        Sprint->setActive(shown);
    }
    /// Refreshes the line that tells how the challenge stands.
    void statusUpdate();

private:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void onDestroy() override;

    void runSprintBar();
    void runPowerMeter();
    bool mayArmPowerShot() const;
    void checkForSuccessfulPass();
    void hideNotificationLabel();
};
