#pragma once

#include "content/art/painter.h"

namespace content {

/// Paints an icon's shape in one colour over the square from (0, 0) to (24, 24).
void paintIcon(Painter& painter, std::string_view name, engine::Colour colour);
/// A gold coin over the same square.
void paintCoin(Painter& painter);

/// "Icons/" + name: white shapes to be tinted where they are used, and "coin", which has its own colours.
void defineIcons();

}  // namespace content
