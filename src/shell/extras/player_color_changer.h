#pragma once

#include "engine/render/material.h"
#include "engine/ui/control.h"

/// Sits on a colour chart, and gives a material the colour under the finger.
class PlayerColorChanger : public engine::Control {
public:
    engine::MaterialRef itemColor;

    void fingerDown(engine::Vec2 point) override { point_ = point; }
    void fingerMoved(engine::Vec2 point) override { point_ = point; }
    void fingerUp(bool onControl) override;

private:
    engine::Vec2 point_;
};
