#pragma once

#include <vector>

#include "engine/ui/widget.h"

namespace engine {

/// Screens are laid out for this size. A screen of another shape gives a canvas that is wider or taller, never smaller.
inline constexpr Vec2 kReferenceCanvas{1280, 720};

/// From back to front. Within a layer, the canvas that came up last is on top.
enum class Layer { Backdrop, Hud, Screen, Header, Dialog, Overlay, System };

/// Makes its object the root of a tree of widgets that fills the screen.
class Canvas : public Listed<Canvas> {
public:
    explicit Canvas(Layer onLayer) : layer(onLayer) {}

    Layer layer;
    /// Keeps touches and keys from every canvas below.
    bool modal = false;
};

/// Pixels to a canvas unit.
float canvasScale();
/// Keeps every canvas below the system layer clear of a strip at the top or bottom of the screen, in pixels.
void reserveScreenEdges(float top, float bottom);

struct LaidOutCanvas {
    Canvas* canvas;
    std::vector<Widget*> widgets;
};

/// Lays out all that is visible and returns it from back to front. The pointers hold until the frame ends.
std::vector<LaidOutCanvas> layOutWidgets();
void paintWidgets(DrawList& list);

}  // namespace engine
