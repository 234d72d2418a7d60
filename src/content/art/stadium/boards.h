#pragma once

#include "content/art/stadium/modeller.h"

namespace content {

/// A strip of advertisements for invented firms. It repeats, and is `kBoardStripAspect` times as long as it is high.
const engine::TextureRef& boardStrip();
inline constexpr float kBoardStripAspect = 32;

/// The scrolling boards around the pitch.
void addBoards(Object& stadium);

}  // namespace content
