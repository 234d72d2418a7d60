#pragma once

#include <string_view>

#include "engine/scene/behaviour.h"

/// A team's three-letter label or a pause button, as the name of its object says.
class HudScript : public engine::Behaviour {
public:
    static constexpr std::string_view kOwnName = "Team1Name";
    static constexpr std::string_view kOpponentName = "Team2Name";
    static constexpr std::string_view kPauseButton = "PauseButton";

    void clicked();

private:
    void onStart() override;
};
