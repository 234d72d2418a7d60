/*
 * Passes touches and key presses to the controls they are meant for. A touch that begins is
 * matched to the topmost widget under it, and the control found is remembered, so that its moves
 * and its release reach the same control wherever the finger goes. Keys are remembered likewise,
 * but choose among `reachableControls`, which uses the same hit test as touches. While a control
 * holds the keyboard, new key presses are not routed.
 */
#include "engine/ui/touch_routing.h"

#include <algorithm>
#include <map>
#include <ranges>
#include <utility>

#include "engine/launch.h"
#include "engine/render/camera.h"
#include "engine/scene/guard.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

std::map<int, Handle<Control>> heldByFinger;
std::map<Key, Handle<Control>> heldByKey;
Handle<Control> typingInto;
const LaunchStep letGo{StartingValues(heldByFinger, heldByKey, typingInto)};

Handle<Control> controlAt(const std::vector<LaidOutCanvas>& canvases, Vec2 pixel) {
    if (!Rect{{}, screenSize()}.contains(pixel)) return {};
    // Canvases and widgets come in painting order, so the search runs backwards to meet the
    // topmost first.
    for (const auto& [canvas, widgets] : canvases | std::views::reverse) {
        for (const Widget* widget : widgets | std::views::reverse) {
            const Handle<Control> control = widget->object().get<Control>();
            const bool listens = control && control->isEnabled();
            if (!(listens || widget->blocksTouches) || !widget->covers(pixel)) continue;
            // A control that is not interactable, or a widget that merely blocks, still swallows
            // the touch instead of letting it through.
            return listens && control->interactable ? control : nullptr;
        }
        // Nothing beneath a modal canvas can be hit, even where that canvas is empty.
        if (canvas->modal) break;
    }
    return {};
}

Widget& widgetOf(const Handle<Control>& control) {
    return *control->object().get<Widget>();
}

bool isReachable(const Handle<Control>& control) {
    const auto reachable = reachableControls();
    return std::ranges::find(reachable, control) != reachable.end();
}

void route(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) {
        const Handle<Control> control = heldByFinger[touch.finger] = controlAt(layOutWidgets(), touch.position);
        // A touch anywhere but on the control being typed into ends the typing.
        if (control != typingInto) typingInto = nullptr;
        if (control) control->fingerDown(widgetOf(control).fromPixels(touch.position));
    } else if (touch.phase == TouchPhase::Moved) {
        const Handle<Control> control = heldByFinger[touch.finger];
        if (control) control->fingerMoved(widgetOf(control).fromPixels(touch.position));
    } else if (touch.phase != TouchPhase::Held) {
        const Handle<Control> control = heldByFinger[touch.finger];
        heldByFinger.erase(touch.finger);
        if (!control) return;
        // A pressed button has shrunk a little, which must not lose a finger on its edge.
        constexpr float kMargin = 12;
        const Widget& widget = widgetOf(control);
        // The finger is compared in the widget's own units: a widget of 100 by 40 accepts x from
        // -12 to 112 and y from -12 to 52.
        const bool onIt = Rect{Vec2{-kMargin}, widget.size + 2 * kMargin}.contains(widget.fromPixels(touch.position));
        // The control hears of every release, but gets false if the touch was cancelled, ended
        // elsewhere or the control has been covered meanwhile.
        control->fingerUp(touch.phase == TouchPhase::Ended && onIt && isReachable(control));
    }
}

void route(Key key) {
    if (wasKeyPressed(key) && !typingInto) {
        const auto reachable = reachableControls();
        for (const Handle<Control>& control : reachable | std::views::reverse) {
            if (std::ranges::find(control->keys, key) == control->keys.end()) continue;
            heldByKey[key] = control;
            // A key has no position, so the widget's middle stands in. Returning here gives the
            // key to one control only.
            return control->fingerDown(widgetOf(control).size / 2.0f);
        }
    } else if (wasKeyReleased(key)) {
        if (const Handle<Control> control = std::exchange(heldByKey[key], nullptr))
            control->fingerUp(isReachable(control));
    }
}

}  // namespace

std::vector<Handle<Control>> reachableControls() {
    const auto canvases = layOutWidgets();
    std::vector<Handle<Control>> reachable;
    for (const LaidOutCanvas& laidOut : canvases) {
        for (const Widget* widget : laidOut.widgets) {
            const Handle<Control> control = widget->object().get<Control>();
            // The middle decides: a control whose centre is covered is unreachable even if its
            // edges show.
            if (control && controlAt(canvases, widget->screenRect().centre()) == control) reachable.push_back(control);
        }
    }
    return reachable;
}

void setKeyboardHolder(Handle<Control> holder) {
    typingInto = holder;
}

Handle<Control> keyboardHolder() {
    return typingInto;
}

void routeInputToWidgets() {
    // A control that has stopped running must not go on holding back the keys.
    if (typingInto && !typingInto->isRunning()) typingInto = nullptr;
    // Touches go first, so a tap that ends typing already frees the keys in the same frame.
    for (const Touch& touch : touches()) guarded(typeid(Control), [&] { route(touch); });
    for (int key = 0; key < static_cast<int>(Key::Count); ++key) guarded(typeid(Control), [&] { route(Key(key)); });
}

}  // namespace engine
