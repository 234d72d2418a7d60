/*
 * Animates properties from one shared list, which advanceTweens() walks. A tween sits out its
 * delay, then begin() captures the starting value and returns the setter, which gets eased
 * progress from then on. Emptying a tween's object handle is how it is ended; the entry itself is
 * erased only after the walk, so completion calls may add or stop tweens in the middle of it.
 */
#include "engine/scene/tween.h"

#include <cmath>
#include <list>
#include <utility>

#include "engine/clock.h"
#include "engine/launch.h"
#include "engine/scene/guard.h"

namespace engine {
namespace {

enum class Property { Position, Rotation, Scale, Other };
using Apply = std::function<void(float)>;

struct Tween {
    Handle<Object> object;
    Property property;
    TweenOptions options;
    /// Reads the starting value and returns what sets the property from then on.
    std::function<Apply()> begin;
    Apply apply;
    float elapsed = 0;
};

std::list<Tween> tweens;
const LaunchStep forgetTweens{StartingValues(tweens)};

// Ends the tweens under way on the same property of the same object. Those still in their delay
// are spared and take over when they start. The winner is not hit, because its own `apply` is
// still empty.
void stopRivals(const Tween& winner) {
    if (winner.property == Property::Other) return;
    for (Tween& tween : tweens) {
        if (tween.apply && tween.object == winner.object && tween.property == winner.property) tween.object = nullptr;
    }
}

void advance(Tween& tween) {
    const TweenOptions& options = tween.options;
    tween.elapsed += options.unscaled ? kFrameSeconds : deltaTime();
    if (tween.elapsed < options.delay) return;
    if (!tween.apply) {
        stopRivals(tween);
        // Left until the delay is over, so that the tween starts from the value the property has
        // by then.
        tween.apply = tween.begin();
    }
    // The tolerance keeps rounding in the summed frame times from costing an extra frame. Looping
    // tweens do not finish here; they run until stopped, replaced or left without their object.
    const bool finished = options.loop == Loop::Once && tween.elapsed >= options.delay + options.seconds - 1e-4f;
    tween.apply(finished ? 1 : tweenProgress(options, tween.elapsed));
    if (!finished) return;
    // Emptied before the callback, so that the tween is removed even if the callback throws.
    tween.object = nullptr;
    if (options.onComplete) options.onComplete();
}

}  // namespace

float tweenProgress(const TweenOptions& options, float elapsed) {
    if (elapsed < options.delay) return 0;
    float t = options.seconds > 0 ? (elapsed - options.delay) / options.seconds : 1;
    if (options.loop == Loop::Repeat) t = std::fmod(t, 1.0f);
    // Rises and falls in turn: t = 0.5 gives 0.5, and t = 1.5 gives 1 - |1 - 1.5| = 0.5 on the way
    // back.
    if (options.loop == Loop::PingPong) t = 1 - std::abs(1 - std::fmod(t, 2.0f));
    return ease(options.ease, t);
}

void moveTo(Object& object, Vec3 position, TweenOptions options) {
    // The captured reference is followed only while the tween's handle still reads as live.
    const auto begin = [&object, position, local = options.local]() -> Apply {
        if (local)
            return [&object, position, from = object.localPosition](float t) {
                object.localPosition = glm::mix(from, position, t);
            };
        return
            [&object, position, from = object.position()](float t) { object.setPosition(glm::mix(from, position, t)); };
    };
    tweens.push_back({object, Property::Position, std::move(options), begin});
}

void turnTo(Object& object, Quat rotation, TweenOptions options) {
    const auto begin = [&object, rotation, local = options.local]() -> Apply {
        if (local)
            return [&object, rotation, from = object.localRotation](float t) {
                object.localRotation = slerp(from, rotation, t);
            };
        return [&object, rotation, from = object.rotation()](float t) { object.setRotation(slerp(from, rotation, t)); };
    };
    tweens.push_back({object, Property::Rotation, std::move(options), begin});
}

void scaleTo(Object& object, Vec3 scale, TweenOptions options) {
    const auto begin = [&object, scale]() -> Apply {
        return [&object, scale, from = object.localScale](float t) { object.localScale = glm::mix(from, scale, t); };
    };
    tweens.push_back({object, Property::Scale, std::move(options), begin});
}

void scaleFrom(Object& object, Vec3 scale, TweenOptions options) {
    // A scale tween that is still under way has not reached the object's own scale yet.
    for (Tween& tween : tweens) {
        if (tween.object != &object || tween.property != Property::Scale) continue;
        (tween.apply ? tween.apply : tween.begin())(1);
        tween.object = nullptr;
    }
    // The exchange applies the given scale at once and returns the old one as the target: from 0
    // on an object of scale 1, it grows from 0 to 1.
    scaleTo(object, std::exchange(object.localScale, scale), std::move(options));
}

void tweenValue(Object& owner, std::function<void(float)> apply, TweenOptions options) {
    // There is no starting value to read, so begin just hands over the caller's function.
    tweens.push_back({owner, Property::Other, std::move(options), [apply] { return apply; }});
}

void stopTweens(Object& object) {
    for (Tween& tween : tweens) {
        if (tween.object == &object) tween.object = nullptr;
    }
}

void advanceTweens() {
    // Tweens that a completion call adds begin in the next frame.
    auto tween = tweens.begin();
    for (std::size_t left = tweens.size(); left > 0; --left, ++tween) {
        // On an inactive object the tween stands still, elapsed time included, and goes on once
        // the object is active again.
        if (tween->object && tween->object->isActiveInScene()) guarded(typeid(Tween), [&] { advance(*tween); });
    }
    // Catches destroyed objects too, since their handles read as empty.
    tweens.remove_if([](const Tween& candidate) { return !candidate.object; });
}

}  // namespace engine
