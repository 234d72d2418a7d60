/*
 * Keeps a stack of clip layers, moves their times on each frame and turns them into joint
 * placements on demand. Changes to layers, times or aim only mark the placements stale; `evaluate`
 * then blends the layers, places the joints and applies the aim when `placement` or
 * `skinningMatrices` is next called. The matrices are built from those placements and kept until
 * the next change.
 */
#include "engine/animation/clip_player.h"

#include <algorithm>
#include <cmath>

#include "engine/clock.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"

namespace engine {
namespace {

constexpr std::size_t kMaxLayers = 4;
constexpr float kSlowestStride = 0.55f;
constexpr float kFastestStride = 1.7f;
/// In m/s. Below the first a figure is running on the spot; above the second it has been teleported.
constexpr float kStandstillSpeed = 0.05f;
constexpr float kTeleportSpeed = 30;
constexpr float kSpeedSmoothing = 0.3f;
constexpr float kAimSeconds = 0.25f;
constexpr float kWidestAimDegrees = 60;

// A clip made for 2 m/s plays at 1.5 times its rate at 3 m/s; at 5 m/s the ratio of 2.5 is held to
// 1.7.
float strideRate(const AnimationClip& clip, float groundSpeed) {
    if (clip.strideSpeed == 0 || groundSpeed < kStandstillSpeed) return 1;
    return std::clamp(groundSpeed / clip.strideSpeed, kSlowestStride, kFastestStride);
}

}  // namespace

void ClipPlayer::crossFade(std::string_view name, float fadeSeconds) {
    Layer next{.clip = Resources<AnimationClip>::load(name), .fadeSeconds = fadeSeconds};
    if (!next.clip) return;
    if (clip() && clip()->strideSpeed > 0 && next.clip->strideSpeed > 0) {
        // The new clip takes over the point in the stride where the old one stands: a time of 2.3
        // with a phase of 0.4 gives 0.7. Its own time still starts at 0, which events rely on.
        next.stridePhase = glm::fract(layers_.back().time + layers_.back().stridePhase);
    }
    if (fadeSeconds <= 0) layers_.clear();
    if (layers_.size() == kMaxLayers) {
        // The first layer is spared because it is the base that the others are blended over; of
        // the rest, the faintest is missed least.
        layers_.erase(std::ranges::min_element(layers_.begin() + 1, layers_.end(), {}, &Layer::weight));
    }
    // Only a layer with nothing beneath it starts at full weight. One that starts at 0 has a fade
    // above 0, so `advance` can divide by it.
    next.weight = layers_.empty() ? 1 : 0;
    layers_.push_back(std::move(next));
    clipName_ = name;
    placementsAreStale_ = true;
}

bool ClipPlayer::isPlaying(std::string_view name) const {
    return clip() && clipName_ == name && (clip()->loops || normalisedTime() < 1);
}

void ClipPlayer::setNormalisedTime(float time) {
    if (!layers_.empty()) layers_.back().time = time;
    placementsAreStale_ = true;
}

const JointPlacement& ClipPlayer::placement(int joint) {
    evaluate();
    return placements_.at(joint);
}

void ClipPlayer::aim(int joint, Vec3 point) {
    // The weight carries over, so asking again every frame goes on with the turn instead of
    // starting it afresh.
    aim_ = Aim{joint, point, aim_ ? aim_->weight : 0};
    placementsAreStale_ = true;
}

std::span<const Mat4> ClipPlayer::skinningMatrices() {
    evaluate();
    // `evaluate` empties the matrices when the pose changes; otherwise they are complete and this
    // loop does nothing.
    for (std::size_t i = matrices_.size(); i < skeleton_.joints.size(); ++i) {
        const auto& [position, rotation] = placements_[i];
        // Taking off the turned rest position makes the joint turn about itself, not about the
        // figure's origin.
        matrices_.push_back(composeMatrix(position - rotation * skeleton_.joints[i].rest, rotation));
    }
    return matrices_;
}

void ClipPlayer::advance() {
    const float seconds = unscaled ? kFrameSeconds : deltaTime();
    if (seconds <= 0 || layers_.empty()) return;
    followGroundSpeed(seconds);
    advanceAim(seconds);
    for (Layer& layer : layers_) {
        // Time is counted in passes of the clip: at normal speed a clip of 2 seconds gains 1/120
        // in a frame of 1/60. Layers that are being covered move on as well.
        layer.time += seconds * speed * strideRate(*layer.clip, groundSpeed_) / layer.clip->seconds;
        if (layer.weight < 1) layer.weight = std::min(layer.weight + seconds / layer.fadeSeconds, 1.0f);
    }
    // At full weight the newest layer hides all below it, so they can go.
    if (layers_.back().weight == 1) layers_.erase(layers_.begin(), layers_.end() - 1);
    placementsAreStale_ = true;
}

void ClipPlayer::noteRunning(bool running) {
    if (running) {
        running_.push_back(this);
        // Otherwise a move made while the player was off would count as speed in its first frame.
        lastPosition_ = object().position();
    } else {
        std::erase(running_, this);
    }
}

void ClipPlayer::followGroundSpeed(float seconds) {
    const Vec3 position = object().position();
    const float measured = glm::length(level(position - lastPosition_)) / seconds;
    lastPosition_ = position;
    // A jump leaves the speed as it was. Other readings pull it 30% of the way each frame, which
    // evens out jerks in the stride rate.
    if (measured < kTeleportSpeed) groundSpeed_ = lerp(groundSpeed_, measured, kSpeedSmoothing);
}

void ClipPlayer::advanceAim(float seconds) {
    if (!aim_) return;
    // The aim gains or loses 1/15 in a frame of 1/60, so a full turn takes 15 frames.
    aim_->weight = std::min(aim_->weight + (aim_->renewed ? seconds : -seconds) / kAimSeconds, 1.0f);
    aim_->renewed = false;
    if (aim_->weight <= 0) aim_.reset();
}

Pose ClipPlayer::blendedPose() const {
    Pose pose;
    for (const Layer& layer : layers_) {
        const float time = layer.clip->loops ? glm::fract(layer.time + layer.stridePhase) : std::min(layer.time, 1.0f);
        const Pose own = layer.clip->poseAt(time);
        // The first layer is taken whole, since there is nothing beneath it to blend with.
        pose = &layer == &layers_.front() ? own : skeleton_.blend(pose, own, glm::smoothstep(0.0f, 1.0f, layer.weight));
    }
    return pose;
}

void ClipPlayer::evaluate() {
    if (!placementsAreStale_) return;
    Pose pose = blendedPose();
    placements_ = skeleton_.place(pose);
    if (aim_) {
        const auto& [position, rotation] = placements_[aim_->joint];
        const Vec3 direction = glm::conjugate(rotation) * (aim_->point - position);
        // Up to 60 degrees the reach is 1; at 120 it is 0.5, so the joint still turns by 60.
        const float reach = kWidestAimDegrees / std::max(angleBetween(direction, kForward), kWidestAimDegrees);
        pose.turns[aim_->joint] *= slerp({}, lookRotation(direction), aim_->weight * reach);
        // Placed a second time so that the joints below the aimed one follow it.
        placements_ = skeleton_.place(pose);
    }
    matrices_.clear();
    placementsAreStale_ = false;
}

}  // namespace engine
