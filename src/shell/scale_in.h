#pragma once

#include "engine/scene/tween.h"

/// How dialogs appear: bouncing up from nothing, also while the game is paused.
inline void scaleIn(engine::Object& body) {
    engine::scaleFrom(body, {0, 0, 0}, {.seconds = 0.6f, .ease = engine::Ease::OutBounce, .unscaled = true});
}
