#pragma once

#include "engine/scene/behaviour.h"

/// Base of whatever takes the outcome of rewarded videos; it listens for as long as it is enabled.
class RewardReceiver : public engine::Behaviour {
protected:
    void onEnable() override;
    void onDisable() override;

    virtual void GaveReward() = 0;
    virtual void NoRewardedVideo() = 0;
};

/// The one place where a watched video is paid for: with the next team of the world map if it was asked for there,
/// otherwise with coins.
class PluginCallBacksManager : public RewardReceiver {
public:
    static constexpr int kRewardCoins = 20;

    void MatchesWon();
    void MatchesLoss();

private:
    void onEnable() override;

    void GaveReward() override;
    void NoRewardedVideo() override;
};
