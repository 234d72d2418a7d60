/*
 * Turns a finger's pull, or else the arrow keys, into stick axes every frame.
 */
#include "engine/ui/stick.h"

#include "engine/ui/widget.h"

namespace engine {

void Stick::fingerMoved(Vec2 point) {
    pull_ = (point - object().get<Widget>()->size / 2.0f) * Vec2(1, -1) / travel;
}

void Stick::fingerUp(bool) {
    pull_.reset();
}

void Stick::onFrame() {
    const Vec2 arrows(isKeyHeld(Key::Right) - isKeyHeld(Key::Left), isKeyHeld(Key::Up) - isKeyHeld(Key::Down));
    const Vec2 pull = pull_.value_or(arrows);
    // Limits the length to 1: Right and Up together give about 0.71 on each axis, while shorter
    // pulls stay as they are.
    setStickAxes(pull / std::max(1.0f, glm::length(pull)));
    if (knob) knob->localPosition = Vec3(stickAxes() * travel, 0);
}

}  // namespace engine
