#pragma once

#include "career/world_map/world_map_screen.h"

/// The world map's twin, which goes straight to the entrance scene.
class WorldMapMenuListener : public WorldMapScreen {
public:
    void backButtonClicked() { backNow(); }
    void openPromoGame();

private:
    void highlight(const OpenContinents& open) override;
    std::string_view lockedContinentText() const override;
    void playChoiceSound() override;
    void reportLevelStarted(int teamNumber) override;
    void leaveForMatch() override;
    void lockedTeamTapped() override { watchVideoButtonSprite->setActive(false); }
};

/// Asks for the video that unlocks a team, without a question first.
class WatchVideo : public engine::Behaviour {
public:
    void OnMouseDownClicked();
    void OnVideoComplete();
};
