#pragma once

#include "presentation/scene_button.h"
#include "state/stored_values.h"

/// The button that leads to the choice of sides for a friendly match.
class FriendlyMatch : public SceneButton {
public:
    static constexpr StoredText kKindOfCompetition{"KindCompetition"};
    static constexpr std::string_view kFriendly = "Friendly";
    /// The names of the home side, which the player leads, and of the visitors.
    static constexpr StoredText kLocal{"Local"};
    static constexpr StoredText kVisit{"Visit"};

    /// From the choice of sides until the menu scene is up again.
    static bool isUnderWay();
    /// The texture paths of the two sides' kits: their national ones, unless the visitors must change.
    static std::pair<std::string, std::string> kits();

    void OnClick();
};

/// Starts the friendly between the stored sides.
class PlayMatchHUD : public SceneButton {
public:
    void OnClick();
};
