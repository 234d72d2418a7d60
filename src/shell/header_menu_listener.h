#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

/// The bar above the menu screens: the own team, the coin balance and the buttons that are always at hand.
class HeaderMenuListener : public engine::Behaviour {
public:
    /// Brings the bar up to date, if one is showing.
    static void refresh();
    static void openIfMissing();

    engine::Handle<engine::Image> flag, saveName;
    engine::Handle<engine::Label> coinsLabel, playerName;
    engine::Handle<engine::Object> homeButton;
    /// Buttons that lead on among the menus, which a bar shown around a match must not offer.
    std::vector<engine::Handle<engine::Object>> menuSceneButtons;

    void updateCoins();
    void enableHomeButton() { homeButton->setActive(true); }
    void disableHomeButton() { homeButton->setActive(false); }

    void addCoinsButtonClicked();
    void freeCoinsButtonClicked() { ShowRewardVideo(); }
    void ShowRewardVideo();
    void EarnCoinsMenu();
    void settingsButtonClicked();
    void homeButtonClicked();
    void EditPlayerButtonClicked();
    void updateProfileButtonClicked();
    void edittingMyName();
    void UpdateMyName();
    void moreGamesButtonClicked();

private:
    void onStart() override;
    void onLateFrame() override;
};
