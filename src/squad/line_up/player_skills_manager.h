#pragma once

#include <string>

#include "squad/line_up/player_line_up_manager.h"

/// The line-up screen's skill card, on which one substitute is unlocked, upgraded and brought on.
class PlayerSkillsManager : public engine::Behaviour {
public:
    static constexpr int kUpgradePackCoins = 20;

    SubstituteCard subPlayers;
    /// The unlock button and the substitution button; one of them shows.
    engine::Handle<engine::Object> lockButton, buyButton;
    engine::Handle<engine::Object> upgradeButton;
    /// Points a weak player to the upgrade button.
    engine::Handle<engine::Object> pointer;
    engine::Handle<engine::Label> price;
    /// The shirt on the card.
    engine::Handle<engine::Object> logo;
    engine::Handle<engine::Image> agression, dribling, physical, ballControl;

    static bool isUnlocked(int position);

    void SetupValues();
    void substitutePlayer();
    void unlockPlayerNow();
    void upgradePack();

private:
    PlayerLineUpManager& lineUp() const { return *object().get<PlayerLineUpManager>(); }
    engine::Routine callMainLineUp();
    engine::Routine upgradedPlayerValues();
    void showAlertBox();

    /// The card still shows a player who has moved to the line-up, so its buttons would act on the wrong one.
    bool substituting_ = false;
};
