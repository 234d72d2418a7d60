#pragma once

#include "engine/ui/tween_components.h"

/// The match clock, shown on its object's label. It also gives the match its starting minute, score and half.
class ScorerTimeHUD : public engine::Behaviour {
public:
    /// In game seconds; 5400 is full time.
    float timeMatch = 0;
    int minutes = 0;
    int seconds = 0;
    /// Turns only while the clock runs.
    engine::Handle<engine::TweenRotation> needleRot;

    // Developer shortcuts to the last moments of a half.
    void win();
    void loose();
    void draw();
    void half();

private:
    void onStart() override;
    void onFrame() override;
    void jumpTo(float time, int opponentGoals);

    int timeFactor = 1;
};
