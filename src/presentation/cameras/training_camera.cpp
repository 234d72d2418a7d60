#include "presentation/cameras/training_camera.h"

#include <array>

#include "engine/clock.h"
#include "match/ball.h"
#include "match/training/player_training_manager.h"

namespace {

using engine::Vec3;

/// From the point looked at: behind the player, beside the pitch, and high above.
constexpr std::array kViews{Vec3{0, 4.8f, 16}, Vec3{21, 11, 0}, Vec3{0, 24, 17}};
constexpr float kBlendPerSecond = 4;
/// The camera looks this share of the way from the player to the ball.
constexpr float kBallShare = 0.4f;

}  // namespace

void TrainingCamera::changeCameraState() {
    view_ = (view_ + 1) % kViews.size();
    if (PlayerTrainingManager::tInstance &&
        PlayerTrainingManager::state == PlayerTrainingManager::TutorialState::CAMERA) {
        PlayerTrainingManager::tInstance->cameraChanged();
    }
}

void TrainingCamera::onStart() {
    offset_ = object().position();
}

void TrainingCamera::onLateFrame() {
    const Ball& ball = *Ball::share;
    const float blend = kBlendPerSecond * engine::deltaTime();
    const Vec3 action = engine::lerp(ball.inputPlayer->position(), ball.position(), kBallShare);
    focus_ = engine::lerp(focus_, engine::level(action) + engine::kUp * 1.5f, blend);
    offset_ = engine::lerp(offset_, kViews[view_], blend);
    object().setPosition(focus_ + offset_);
    object().lookAt(focus_);
}
