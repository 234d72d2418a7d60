/*
 * Turns linear progress into eased progress with closed formulas, after clamping input outside 0
 * to 1.
 */
#include "engine/scene/easing.h"

#include <cmath>

#include "engine/geometry.h"

namespace engine {
namespace {

/// A drop and three ever smaller bounces.
float outBounce(float t) {
    // The stretched range holds half a parabola and then whole ones of width 1, 0.5 and 0.25,
    // which meet at height 1.
    const float x = t * 2.75f;
    const auto arc = [x](float middle, float top) { return (x - middle) * (x - middle) + top; };
    if (x < 1) return arc(0, 0);
    if (x < 2) return arc(1.5f, 0.75f);
    if (x < 2.5f) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

}  // namespace

float ease(Ease curve, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (curve) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2 - t);
        case Ease::InOutSine: return 0.5f - 0.5f * std::cos(kPi * t);
        case Ease::OutExpo: return 1 - std::exp2(-10 * t);
        // Overshoots before it settles: t = 0.5 gives 1 + 0.25 * (-1.35 + 1.7) = 1.0875.
        case Ease::OutBack: return 1 + (t - 1) * (t - 1) * (2.7f * (t - 1) + 1.7f);
        case Ease::OutBounce: return outBounce(t);
        case Ease::InOutBounce: return t < 0.5f ? 0.5f - outBounce(1 - 2 * t) / 2 : 0.5f + outBounce(2 * t - 1) / 2;
    }
    return t;
}

}  // namespace engine
