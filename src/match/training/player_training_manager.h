#pragma once

#include <string_view>

#include "engine/scene/behaviour.h"
#include "engine/ui/label.h"

class Ball;

/// Leads the player through the training, one instruction at a time, and reveals the buttons as they are needed.
class PlayerTrainingManager : public engine::Behaviour {
public:
    enum class TutorialState {
        NO_OWNER,
        OWNER,
        PASS,
        PASS_PERFORMED,
        SHOOT,
        SHOOT_PERFORMED,
        SPRINT,
        CAMERA,
        FINISHED = 12
    };

    static inline engine::Handle<PlayerTrainingManager> tInstance;
    static inline TutorialState state = TutorialState::NO_OWNER;

    engine::Handle<engine::Label> message;
    /// Shown while the ball is to be collected, and while it is to be carried to the goal.
    engine::Handle<engine::Object> arrow, shootArrow;
    engine::Handle<engine::Object> ballPointer, goalPointer;
    /// The progress marks; each carries a scale tween that waits for its step.
    engine::Handle<engine::Object> passFlagObject, shootFlagObject, sprintFlagObject;
    engine::Handle<engine::Object> passButton, shootButton, sprintButton, powerButton, cameraButton, exitButton;
    /// Hints at the buttons.
    engine::Handle<engine::Object> passPointer, shootPointer, sprintPointer;

    void callCollectBall();

    // Reports of what the player has done.
    void collectedBall();
    void joystickCompleted();
    void PassCompleted();
    void ShootCompleted();
    void SprintCompleted();
    void cameraChanged();

    void exitButtonClicked() { goToMapMenu(); }
    void finishTrainingMode() { object().destroy(); }

private:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;

    void instruct(TutorialState step, std::string_view text);
    void callNextStep();
    void callPass();
    void callShoot();
    void callSprint();
    void callCamera();
    void tutorialCompleted();
    void goToMapMenu();

    engine::Handle<engine::Object> goalCube;
    engine::Handle<Ball> ball;
    /// The prompt to collect the ball has been given since it was last collected.
    bool movementFlag = false;
    bool passFlag = false, shootFlag = false, sprintFlag = false;
    float timeWithoutBall = 0;
};
