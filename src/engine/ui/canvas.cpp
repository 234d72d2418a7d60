/*
 * Lays out the running canvases from back to front and paints their widgets into a draw list. The
 * reserved strips shrink the free area, which sets the one scale that every canvas shares. Layout
 * is kept apart from painting so that the same result can be painted twice.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/launch.h"
#include "engine/render/camera.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/font.h"
#include "engine/ui/layout.h"

namespace engine {
namespace {

float reservedTop = 0;
float reservedBottom = 0;
const LaunchStep forgetReserves{StartingValues(reservedTop, reservedBottom)};

// At least one pixel remains each way, which keeps the scale above zero for the division in
// layOutWidgets.
Rect freeArea() {
    return {{0, reservedTop}, glm::max(screenSize() - Vec2(0, reservedTop + reservedBottom), Vec2{1})};
}

void paintCanvases(const std::vector<LaidOutCanvas>& canvases, DrawList& list) {
    list.clear();
    for (const LaidOutCanvas& laidOut : canvases) {
        for (const Widget* widget : laidOut.widgets) {
            list.begin(widget->toPixels, canvasScale(), widget->shownTint);
            for (const auto& component : widget->object().components()) {
                auto* graphic = dynamic_cast<Graphic*>(component.get());
                if (graphic && graphic->isEnabled()) graphic->paint(list, widget->size);
            }
        }
    }
}

}  // namespace

// The tighter side decides: 1920 by 1200 free pixels give min(1.5, 1.67) = 1.5, and so a canvas of
// 1280 by 800 units.
float canvasScale() {
    const Vec2 ratio = freeArea().size / kReferenceCanvas;
    return std::min(ratio.x, ratio.y);
}

void reserveScreenEdges(float top, float bottom) {
    reservedTop = top;
    reservedBottom = bottom;
}

std::vector<LaidOutCanvas> layOutWidgets() {
    std::vector<LaidOutCanvas> canvases;
    for (Canvas* canvas : Canvas::running()) {
        if (canvas->object().get<Widget>() && !canvas->object().isDoomed()) canvases.push_back({canvas, {}});
    }
    // The sort must be stable, as it keeps the order of running() within a layer.
    std::ranges::stable_sort(canvases, {}, [](const LaidOutCanvas& entry) { return entry.canvas->layer; });

    const float scale = canvasScale();
    for (auto& [canvas, widgets] : canvases) {
        const Rect area = canvas->layer == Layer::System ? Rect{{}, screenSize()} : freeArea();
        const glm::mat3 toPixels{{scale, 0, 0}, {0, scale, 0}, Vec3(area.origin, 1)};
        placeWidget(*canvas->object().get<Widget>(), {{}, area.size / scale}, toPixels, kWhite, widgets);
    }
    return canvases;
}

void paintWidgets(DrawList& list) {
    const auto canvases = layOutWidgets();
    paintCanvases(canvases, list);
    // Once the atlas is emptied, the glyph windows in the list point at cleared pixels, so the
    // list is rebuilt from the same layout.
    if (font::emptyAtlasIfFull()) paintCanvases(canvases, list);
}

}  // namespace engine
