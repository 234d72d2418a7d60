#pragma once

#include <array>

#include "engine/scene/behaviour.h"

class CoreGame;

/// Moves the match camera between its anchors, by the state of the match and the view that the player has chosen.
class InGameCameraScript : public engine::Behaviour {
public:
    /// Indexes of `camPositions`. The last three are the views of open play.
    enum Anchor { kKickOff = 0, kCloseUp = 2, kSideView = 1, kHighView = 7, kEndView = 8 };

    std::array<engine::Handle<engine::Object>, kEndView + 1> camPositions;
    engine::Handle<engine::Object> target;
    Anchor playingCondition = kSideView;

    void changeCameraState();

private:
    void onFrame() override;

    void followPlay(float nearestX, float farthestX);
    void lookAtBall();
    void frameKickOff();
    void frameScorer();
    void frameThrower();
    void blendTowards(engine::Vec3 position, engine::Quat rotation);

    engine::Handle<CoreGame> core;
    engine::Handle<engine::Object> myTransform;
    /// The next move is a cut.
    bool isImediateLerp = false;
    /// The share of the way that the camera goes in this frame.
    float tIme = 0;
};
