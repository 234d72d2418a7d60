#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/label.h"

class Player;

/// A developer's keys in a match. A and S hide and show the keepers, O hides the three objects below, P brings the
/// opponents back, and D winds the clock to half time.
class Testing : public engine::Behaviour {
public:
    bool testing = true;
    engine::Handle<engine::Object> oppo, bomb, timeText;

private:
    void onFrame() override;
};

/// A developer's panel for tuning one player's speeds.
class SpeedVaryButtons : public engine::Behaviour {
public:
    engine::Handle<Player> player;
    engine::Handle<engine::Label> increaseLabel, decreaseLabel;

    void increase() { vary(kStep); }
    void decrease() { vary(-kStep); }

private:
    /// In metres a second.
    static constexpr float kStep = 0.2f;

    void onFrame() override;
    void vary(float change);
};

/// Plays a keeper figure's throw on key A and its goal kick on key S.
class GKHandler : public engine::Behaviour {
    void onFrame() override;
};
