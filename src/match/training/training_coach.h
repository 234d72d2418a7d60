#pragma once

#include <vector>

#include "engine/scene/behaviour.h"

class Ball;

/// Stands in for the match director in training: hands the control over, brings the ball back, aims the arrows, and
/// reports to the `PlayerTrainingManager` what the HUD cannot see.
class TrainingCoach : public engine::Behaviour {
public:
    std::vector<engine::Handle<engine::Object>> players;

private:
    void onStart() override;
    void onFrame() override;
    void onLateFrame() override;

    void handOverControl();
    void bringBallBack();
    void reportSteps();
    void repeatInstruction();

    engine::Handle<Ball> ball_;
    float secondsOut_ = 0;
    float secondsSteered_ = 0;
    bool wasShooting_ = false;
};
