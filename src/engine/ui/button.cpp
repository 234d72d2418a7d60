/*
 * Counts the holds on a button, so that overlapping ones act as a single press, and eases its look
 * towards pressed or released each late frame.
 */
#include "engine/ui/button.h"

#include <algorithm>

#include "engine/ui/widget.h"

namespace engine {
namespace {

constexpr float kSinkPerFrame = 0.34f;
constexpr float kPressedScale = 0.95f;
constexpr Colour kPressedTint{0.8f, 0.8f, 0.8f};
constexpr Colour kUnavailableTint{0.55f, 0.58f, 0.65f, 0.85f};

// An action must not add to or remove from the list being run, since that would invalidate the
// loop.
void runAll(const std::vector<Button::Action>& actions) {
    for (const Button::Action& action : actions) action.run();
}

}  // namespace

void Button::fingerDown(Vec2) {
    if (holds_++ == 0) runAll(onPress);
}

void Button::fingerUp(bool onControl) {
    if (--holds_ > 0) return;
    runAll(onRelease);
    if (onControl) runAll(onTap);
}

void Button::onLateFrame() {
    if (!widget_) widget_ = object().get<Widget>();
    // Sinking takes three frames: 0.34, 0.68, then 1 by the clamp.
    depth_ = std::clamp(depth_ + (isHeld() ? kSinkPerFrame : -kSinkPerFrame), 0.0f, 1.0f);
    widget_->feedback = {lerp(1, kPressedScale, depth_),
                         interactable ? mix(kWhite, kPressedTint, depth_) : kUnavailableTint};
}

}  // namespace engine
