#include "engine/ui/slider.h"

#include <algorithm>

namespace engine {

void Slider::setValue(float value) {
    filling->fillAmount = std::clamp(value, 0.0f, 1.0f);
}

void Slider::fingerMoved(Vec2 point) {
    setValue(point.x / object().get<Widget>()->size.x);
    if (onChange) onChange(value());
}

}  // namespace engine
