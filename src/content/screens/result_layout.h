#pragma once

#include <optional>

#include "career/match_result_screen.h"
#include "content/screens/kit.h"

namespace content {

struct ResultLayout {
    /// A line of text under the verdict, such as the competition's name.
    Node subtitle;
    /// Shown left of the reward and given the rest of the card's width: statistics, an outcome. Up to 150 high.
    std::optional<Node> details;
    /// Centred below the card; the main one goes last.
    std::vector<Node> actions;
};

/// The screen that closes a match, with every field of `MatchResultScreen` wired.
void resultScreen(Object& root, MatchResultScreen& screen, ResultLayout parts);

}  // namespace content
