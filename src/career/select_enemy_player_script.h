#pragma once

#include <string>
#include <vector>

#include "engine/render/material.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

/// The versus screen: shows both sides before a match, fixes the opponent and starts the match.
class SelectEnemyPlayerScript : public engine::Behaviour {
public:
    /// The root of the versus screen created last.
    static inline engine::Handle<engine::Object> versusMenu;

    /// The way back from the squad screens: shows the hidden versus screen again, or else loads the world map.
    static void enableMenu();
    /// For when the player has left the squad screens by another way.
    static void discardHiddenScreen();

    engine::Handle<engine::Label> team1Name, team2Name, levelInstructions, currentRegion, playerPriceLabel, timeLabel;
    engine::Handle<engine::Image> team1Flag, team2Flag;
    /// What the two figures wear.
    engine::MaterialRef ownKit, opponentKit;
    /// The fillings of the strength bars.
    engine::Handle<engine::Image> ownTeamSkills, opponentTeamSkills;
    engine::Handle<engine::Label> ownSkillsLabel, opponentSkillsLabel;
    engine::Handle<engine::Object> instructionsPanel, buyButton, boughtMark;
    /// What only a quick match offers.
    std::vector<engine::Handle<engine::Object>> quickMatchControls;

    void startMatchButtonClicked();
    void backButtonClicked();

    /// Step among the opponents that are for sale.
    void buttonUpClicked();
    void buttonDownClicked();
    /// Step through the region's teams.
    void ChangeTeamUp();
    void ChangeTeamDown();
    void changeRegion();
    void buyButtonClicked();
    void updateTeam();

    void increaseTime();
    void decreaseTime();

    // Each hides this screen, which the squad screen brings back.
    void openPlayerSubstitutionMenu();
    void openLineUp();
    void openSquadScreen(std::string_view templatePath);

private:
    void onCreate() override;
    void onEnable() override;
    void chooseOpponentOfMode();
    void stepToOpponentForSale(int index);
    void showOwnSide();
    void showKits();
    void InstantiateEnemy();
    std::string opponentName() const;
    std::string purchaseKey() const { return "Opponent_" + std::to_string(playerNum); }

    /// The opponent index shown and played.
    int playerNum = 8;
    /// The position of the stepping through the region.
    int opponentTeamNumber = 0;
    /// The position in the cycle of regions, from 1.
    int region = 1;
    int playerPrice = 0;
};
