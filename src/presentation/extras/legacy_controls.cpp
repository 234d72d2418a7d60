/*
 * Fits widgets to the real screen, and turns touches into the ball's pass and shoot flags or a
 * swipe into a force. A touch area tests each touch in every late frame and hands its phase to the
 * subclass, while the penalty listener keeps the point of the press until the release.
 */
#include "presentation/extras/legacy_controls.h"

#include "engine/log.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "match/ball.h"

namespace {

using engine::TouchPhase;
using engine::Vec2;
using engine::Vec3;

constexpr Vec2 kDesignedScreen{800, 600};
constexpr float kSwipeKickNewtons = 5000;

/// In pixels from the bottom left.
Vec3 pointerPosition() {
    if (engine::touches().empty()) return {};
    const Vec2 pixel = engine::touches().front().position;
    // Touches measure y from the top, so it is turned round: on a screen 600 pixels high, 100
    // becomes 500.
    return {pixel.x, engine::screenSize().y - pixel.y, 0};
}

void logVector(std::string_view name, Vec3 vector) {
    engine::log("{}:({:.1f}, {:.1f}, {:.1f})", name, vector.x, vector.y, vector.z);
}

}  // namespace

void SetSizeResolution::ResizeGUI() {
    // On a 1600x1200 screen with a canvas scale of 1 this is 2 by 2; a canvas scale of 2 brings it
    // back to 1 by 1.
    const Vec2 stretch = engine::screenSize() / kDesignedScreen / engine::canvasScale();
    engine::Layout& layout = object().get<engine::Widget>()->layout;
    layout.anchor = engine::anchor::kBottomLeft;
    layout.offset = designed_.origin * stretch * Vec2{1, -1};
    // The designed width alone sets both sides, so the widget is square.
    layout.size = Vec2{designed_.size.x * stretch.x};
}

void TouchArea::onLateFrame() {
    for (const engine::Touch& touch : engine::touches()) {
        if (object().get<engine::Widget>()->covers(touch.position)) touched(*Ball::share, touch.phase);
    }
}

void Pass::touched(Ball& ball, TouchPhase phase) {
    if (phase != TouchPhase::Began) return;
    ball.pressiPhonePassButton = true;
    engine::log("//////////  pass button is clicke.d ");
}

void Shoot::touched(Ball& ball, TouchPhase phase) {
    // A moving finger leaves the flag as it was; phases other than Began and Held then count as
    // the release.
    if (phase == TouchPhase::Moved) return;
    ball.pressiPhoneShootButton = phase == TouchPhase::Began || phase == TouchPhase::Held;
    if (!ball.pressiPhoneShootButton) ball.pressiPhoneShootButtonEnded = true;
}

void PenaltyHudListener::buttonPressed() {
    logVector("it", initialTouch);
    initialTouch = pointerPosition();
}

void PenaltyHudListener::buttonReleased() {
    const Vec3 finalTouch = pointerPosition();
    logVector("it", initialTouch);
    logVector("ft", finalTouch);
    logVector("df", finalTouch - initialTouch);
    engine::Rigidbody& ball = *Ball::share->BallRigidbody;
    // The swipe is subtracted in pixels, so 100 to the right adds -100 on x to the fixed 5000
    // along the forward axis.
    ball.addForce(engine::kForward * -kSwipeKickNewtons - (finalTouch - initialTouch));
    logVector("bv", ball.velocity);
}
