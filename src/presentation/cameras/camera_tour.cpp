/*
 * Adds a fixed step to the shot's clock every frame and works out position and rotation afresh
 * from it, so no error builds up.
 */
#include "presentation/cameras/camera_tour.h"

#include "engine/clock.h"
#include "engine/scene/easing.h"

void CameraTour::onLateFrame() {
    elapsed_ += engine::kFrameSeconds;
    if (elapsed_ >= shots_[shot_].seconds) {
        elapsed_ = 0;
        // With three shots and `repeatFrom_` at 1 the order is 0, 1, 2, 1, 2.
        shot_ = shot_ + 1 < shots_.size() ? shot_ + 1 : repeatFrom_;
    }
    place();
}

void CameraTour::place() {
    const auto& [from, to, seconds] = shots_[shot_];
    const float progress = engine::ease(engine::Ease::InOutSine, elapsed_ / seconds);
    object().localPosition = glm::mix(from.eye, to.eye, progress);
    object().localRotation = engine::lookRotation(glm::mix(from.target, to.target, progress) - object().localPosition);
}
