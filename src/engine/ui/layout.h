#pragma once

#include <vector>

#include "engine/ui/widget.h"

namespace engine {

/// Gives a widget that box inside a parent whose units map to pixels by `parentToPixels`, lays out everything under
/// it, and appends them all to `placed` in painting order.
void placeWidget(Widget& widget, Rect box, const glm::mat3& parentToPixels, Colour parentTint,
                 std::vector<Widget*>& placed);

}  // namespace engine
