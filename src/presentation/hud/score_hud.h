#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/label.h"

/// Keeps two labels at the match's score.
class ScoreHUD : public engine::Behaviour {
public:
    engine::Handle<engine::Label> ownScore, opponentScore;

private:
    void onLateFrame() override;
};
