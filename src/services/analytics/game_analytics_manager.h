#pragma once

#include "engine/scene/behaviour.h"

/// Remembers whether the player has played, and completed, a match before. The first run ends by setting the former.
class GameAnalyticsManager : public engine::Behaviour {
public:
    bool isUserPlayingFirstTime() const;
    void userPlayingFirstTime();
    bool isUserCompleteingMatchFirstTime() const;
    void userCompleteingMatchFirstTime();
    void resetUserPlayingFirstTime();

private:
    void onCreate() override { object().keepAcrossScenes(); }
    void onQuit() override;
};
