#pragma once

#include <functional>

#include "engine/scene/easing.h"
#include "engine/scene/object.h"

namespace engine {

enum class Loop { Once, Repeat, PingPong };

struct TweenOptions {
    float seconds = 1;
    float delay = 0;
    Ease ease = Ease::OutExpo;
    Loop loop = Loop::Once;
    /// Plays on while the game is paused.
    bool unscaled = false;
    /// Moves and turns relative to the parent instead of the world.
    bool local = false;
    /// Not called if the tweened object is gone by then; capture anything else by `Handle`.
    std::function<void()> onComplete;
};

/// The eased value of a tween `elapsed` seconds after it was asked for, its delay and loop taken into account.
float tweenProgress(const TweenOptions& options, float elapsed);

// A tween reads its starting value when its delay is over, and then replaces any running tween of the same property
// of that object. It waits while the object is inactive and dies with it.
void moveTo(Object& object, Vec3 position, TweenOptions options);
void turnTo(Object& object, Quat rotation, TweenOptions options);
void scaleTo(Object& object, Vec3 scale, TweenOptions options);
/// Jumps to `scale` now and tweens back to the object's own.
void scaleFrom(Object& object, Vec3 scale, TweenOptions options);
/// Hands `apply` the eased progress each frame, for as long as `owner` lives.
void tweenValue(Object& owner, std::function<void(float)> apply, TweenOptions options);
void stopTweens(Object& object);

/// Only the frame loop calls it.
void advanceTweens();

}  // namespace engine
