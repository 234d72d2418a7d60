#pragma once

#include <array>

#include "career/competitions/team_widgets.h"
#include "engine/scene/behaviour.h"

/// The bracket of the world cup's semi-finals and final. The other semi-final always goes to the winner of group B.
class wcKnockOutStage : public engine::Behaviour {
public:
    /// The own semi-final first.
    std::array<TeamSlot, 4> semiFinalist;
    std::array<TeamSlot, 2> Finalist;
    TeamSlot Winner;
    engine::Handle<engine::Object> nextBtn;

    void nextButtonClicked();
    void backBtn();

private:
    void onStart() override;

    std::string opponent_;
    bool stillIn_ = false;
};
