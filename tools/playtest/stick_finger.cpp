/*
 * Turns stick axes into touches on the stick's widget, keeping one finger down between calls and
 * lifting it when the axes are zero or the stick is not running.
 */
#include "playtest/stick_finger.h"

#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/stick.h"
#include "engine/ui/widget.h"

namespace playtest {
namespace {

/// Far from the numbers that a script gives its fingers.
constexpr int kThumb = 1000;

}  // namespace

bool StickFinger::hold(engine::Vec2 axes) {
    if (!stick_) {
        lift();
        stick_ = engine::findComponent<engine::Stick>();
    }
    const bool isShown = stick_ && stick_->isRunning();
    if (!isShown || axes == engine::Vec2{}) {
        lift();
        return isShown;
    }
    if (!isDown_) engine::layOutWidgets();
    const engine::Widget& pad = *stick_->object().get<engine::Widget>();
    // Starts at the pad's centre and flips y, as up is positive in axes: with a pad of 200 by 200
    // and a travel of 80, axes (0, 1) give the local point (100, 20).
    pixel_ = pad.toPixels * engine::Vec3(pad.size / 2.0f + axes * engine::Vec2(1, -1) * stick_->travel, 1);
    engine::postTouch(kThumb, std::exchange(isDown_, true) ? engine::TouchPhase::Moved : engine::TouchPhase::Began,
                      pixel_);
    return true;
}

void StickFinger::lift() {
    // Clearing the flag first makes a repeated lift do nothing.
    if (std::exchange(isDown_, false)) engine::postTouch(kThumb, engine::TouchPhase::Ended, pixel_);
}

}  // namespace playtest
