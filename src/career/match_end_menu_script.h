#pragma once

#include "career/match_result_screen.h"

/// Closes a single match: credits it, unlocks what a won world-map level opens, and leads back or into a replay.
class MatchEndMenuScript : public MatchResultScreen {
public:
    engine::Handle<engine::Label> levelUnlockedLabel;
    /// The fillings of the possession, passing and attack bars.
    engine::Handle<engine::Image> poss, pass, attack;

    void ResumeButtonClicked();
    void EndMatchButtonClicked() { QuitMatch(); }
    void RestartButtonClicked();
    void MoreGamesButtonCLicked();
    void ShowRewardVideo();
    void QuitMatch();

private:
    void onStart() override;
    void onFrame() override;
    void showReward(bool alreadyCredited);

    float possValue = 0, passValue = 0, attackValue = 0;
    /// What the bars grow by in a frame.
    float factor = 0;
};

/// Offers a stronger team after a match that was not won.
class UpgradeButtonScript : public engine::Behaviour {
public:
    void openSkillMenu();

private:
    void onStart() override;
};
