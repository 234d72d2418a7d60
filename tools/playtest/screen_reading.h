#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

/// What a player sees and can press right now. Rectangles are in pixels.
namespace playtest {

struct SeenText {
    std::string text;
    engine::Rect rect;
    bool fits = true;
};

struct SeenButton {
    /// Those of a tap first, then of a press, then of a release.
    std::vector<std::string> handlers;
    std::string name;
    engine::Rect rect;
};

std::vector<SeenText> visibleTexts();
std::vector<SeenButton> pressableButtons();

/// `handler` is "Class.method" or just "method"; an empty `name` matches any object.
std::optional<SeenButton> findButton(std::string_view handler, std::string_view name = "");
bool showsText(std::string_view text);

}  // namespace playtest
