/*
 * Advances a running tween by one frame, mixes its two ends by the progress and hands the value to
 * the subclass's `apply`.
 */
#include "engine/ui/tween_components.h"

#include "engine/clock.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/widget.h"

namespace engine {

template <class Value>
void TweenComponent<Value>::onFrame() {
    elapsed_ += options.unscaled ? kFrameSeconds : deltaTime();
    apply(mix(from, to, tweenProgress(options, elapsed_)));
    // With a delay of 1 and a length of 2 seconds, a single run ends once 3 have elapsed, after
    // its last value was applied.
    if (options.loop != Loop::Once || elapsed_ < options.delay + options.seconds) return;
    // Comes before the callback, so a callback that switches the tween on again is not undone.
    setEnabled(false);
    if (options.onComplete) options.onComplete();
}

template class TweenComponent<Vec3>;
template class TweenComponent<Colour>;

void TweenColour::apply(Colour value) {
    if (const auto widget = object().get<Widget>()) widget->tint = value;
    if (const auto renderer = object().get<MeshRenderer>()) renderer->materials.front()->colour = value;
}

}  // namespace engine
