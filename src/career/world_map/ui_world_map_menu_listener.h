#pragma once

#include "career/world_map/world_map_screen.h"

/// The world map that players see. It leads to a match through the choice of a stadium.
class UiWorldMapMenuListener : public WorldMapScreen {
public:
    void backButtonClicked();

private:
    void highlight(const OpenContinents& open) override;
    void playChoiceSound() override;
    void reportLevelStarted(int teamNumber) override;
    void leaveForMatch() override;
};
