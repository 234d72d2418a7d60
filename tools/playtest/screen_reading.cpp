/*
 * Reads the laid-out interface as a player would meet it: texts that show, and buttons that a
 * touch can reach. Each call walks the live widgets afresh and returns copies, so a result
 * describes the moment of the call and is not updated later. The two searches at the end run on
 * those lists.
 */
#include "playtest/screen_reading.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/touch_routing.h"

namespace playtest {

std::vector<SeenText> visibleTexts() {
    // One pixel of slack on every side absorbs rounding: on a screen 100 wide, a label ending at
    // 100.6 still counts as inside.
    const engine::Rect screen{{-1, -1}, engine::screenSize() + 2.0f};
    std::vector<SeenText> texts;
    for (const engine::LaidOutCanvas& canvas : engine::layOutWidgets()) {
        for (const engine::Widget* widget : canvas.widgets) {
            const auto label = widget->object().get<engine::Label>();
            if (!label || !label->isEnabled() || label->shownText().empty()) continue;
            const engine::Rect rect = widget->screenRect();
            // A determinant near zero means that the widget is scaled to almost no area, whatever
            // its nominal size.
            const bool collapsed = std::abs(glm::determinant(widget->toPixels)) < 1e-4f;
            const bool offScreen = glm::any(glm::lessThan(rect.end(), screen.origin)) ||
                                   glm::any(glm::greaterThan(rect.origin, screen.end()));
            if (collapsed || offScreen || widget->shownTint.a * label->colour.a <= 0) continue;
            texts.push_back(
                {label->shownText(), rect,
                 label->fitsIn(widget->size) && screen.contains(rect.origin) && screen.contains(rect.end())});
        }
    }
    return texts;
}

std::vector<SeenButton> pressableButtons() {
    std::vector<SeenButton> buttons;
    for (const auto& control : engine::reachableControls()) {
        const auto* button = dynamic_cast<const engine::Button*>(control.get());
        if (!button) continue;
        SeenButton seen{{}, button->object().name, button->object().get<engine::Widget>()->screenRect()};
        for (const auto* actions : {&button->onTap, &button->onPress, &button->onRelease}) {
            for (const engine::Button::Action& action : *actions) seen.handlers.push_back(action.handler);
        }
        // Callers rely on at least one handler being there.
        if (!seen.handlers.empty()) buttons.push_back(std::move(seen));
    }
    return buttons;
}

std::optional<SeenButton> findButton(std::string_view handler, std::string_view name) {
    const auto matches = [&](std::string_view full) {
        // Without a dot, rfind gives npos, and adding 1 wraps to 0, so the whole name is compared.
        // "Shop.buy" answers to "Shop.buy" and to "buy".
        return full == handler || full.substr(full.rfind('.') + 1) == handler;
    };
    for (const SeenButton& button : pressableButtons()) {
        if (std::ranges::any_of(button.handlers, matches) && (name.empty() || button.name == name)) return button;
    }
    return {};
}

bool showsText(std::string_view text) {
    // The whole text must match: "Play" does not find "Play again".
    return std::ranges::count(visibleTexts(), text, &SeenText::text) > 0;
}

}  // namespace playtest
