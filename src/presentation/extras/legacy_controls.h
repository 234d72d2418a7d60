#pragma once

#include "engine/input/input.h"
#include "engine/scene/behaviour.h"

class Ball;

/// Places its widget by a rectangle that was designed for an 800x600 screen, measured from the bottom left.
class SetSizeResolution : public engine::Behaviour {
public:
    explicit SetSizeResolution(engine::Rect designed) : designed_(designed) {}

protected:
    void onStart() override { ResizeGUI(); }

private:
    void ResizeGUI();

    engine::Rect designed_;
};

/// A picture that answers to the touches on it without being a button.
class TouchArea : public SetSizeResolution {
public:
    using SetSizeResolution::SetSizeResolution;

private:
    void onLateFrame() override;
    virtual void touched(::Ball& ball, engine::TouchPhase phase) = 0;
};

class Pass : public TouchArea {
    using TouchArea::TouchArea;
    void touched(::Ball& ball, engine::TouchPhase phase) override;
};

class Shoot : public TouchArea {
    using TouchArea::TouchArea;
    void touched(::Ball& ball, engine::TouchPhase phase) override;
};

/// Kicks the ball up the pitch, against the way of a swipe.
class PenaltyHudListener : public engine::Behaviour {
public:
    void buttonPressed();
    void buttonReleased();

private:
    engine::Vec3 initialTouch;
};
