/*
 * Turns a finger's position across the widget into a value, stored solely as the image's fill
 * amount.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Slider::setValue(float value) {
    filling->fillAmount = std::clamp(value, 0.0f, 1.0f);
}

void Slider::fingerMoved(Vec2 point) {
    const float before = value();
    const float share = point.x / object().get<Widget>()->size.x;
    // With 5 steps, a share of 0.6 becomes round(2.4) / 4 = 0.5.
    setValue(steps > 1 ? std::round(share * (steps - 1)) / (steps - 1) : share);
    if (onChange && value() != before) onChange(value());
}

}  // namespace engine
