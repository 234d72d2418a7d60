#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

/// What every screen that closes a match shows: the verdict, the two sides, the score and the reward.
class MatchResultScreen : public engine::Behaviour {
public:
    engine::Handle<engine::Object> victoryBanner, drawBanner, defeatBanner;
    engine::Handle<engine::Label> team1Name, team2Name, goalLabel;
    engine::Handle<engine::Image> team1flag, team2flag;
    /// The word beside the coins, and their amount.
    engine::Handle<engine::Label> bonusLabel, coinLabel;

protected:
    /// Shows the verdict by `GameConstants::winner`, the two teams of `ControllerScript` and the score.
    void showResult(int ownGoals, int opponentGoals);
    /// Adds the coins to the balance and counts them up on `coinLabel`.
    void payReward(int coins);
};
