#pragma once

#include "shell/extras/menu_panels.h"

// The play half of the bare two-scene game frame.

class GamePlayListineer : public engine::Behaviour {
public:
    enum class States { OnHub, Paused, Failed, Rateus, Win, OnLoad };

    static inline engine::Handle<GamePlayListineer> instance;
    static inline States currentState = States::OnHub;

    /// The hub is never switched off; the others open over it.
    engine::Handle<engine::Object> hubPanel, pausedPanel, loadingPanel, failPanel, rateusPanel, winPanel;

    void reset() { changeState(States::OnHub); }
    void changeState(States myState);

private:
    void onCreate() override;
    void onStart() override { reset(); }
};

class HubListineer : public engine::Behaviour {
public:
    void showPauseButton();
    void showFailButton();
    void showRateButton();
    void showWinButton();
};

/// What the paused, fail and win panels share.
class LeavePlayButtons : public PromotionButtons {
public:
    void restartButtonClicked();
    void homeButtonClicked();
};

class FailListineer : public LeavePlayButtons {};

class PauseListineer : public LeavePlayButtons {
public:
    void resumeButtonClicked();
};

class WinListineer : public LeavePlayButtons {
public:
    void nextButtonClicked();
};

class RateUsListineer : public engine::Behaviour {
public:
    void closeRateButtonClicked();
    void RateButtonClicked();
};
