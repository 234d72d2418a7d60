#pragma once

#include <array>

#include "career/competitions/team_widgets.h"
#include "career/world_cup/world_cup.h"
#include "shell/main_menu_listener.h"

/// The two group tables of the world cup. As on the main menu, the device's back key offers to leave the game.
class wcGroupStage : public MainMenuListener {
public:
    using Rows = std::array<StandingsRow, world_cup::kGroupSize>;

    engine::Handle<engine::Label> resetCounter, matchTitleLabel, progressPercentage;
    engine::Handle<engine::Image> matchProgressBar;
    Rows wcGroupA, wcGroupB;
    engine::Handle<engine::Object> groupAButtonPressedState, groupBButtonPressedState;
    Fixture nextMatch;

    void groupA();
    void groupB();
    void nextButtonClicked();
    void backButtonClicked();
    /// Acts on the second tap.
    void resetWorldCup();

private:
    void onStart() override;
    void onLateFrame() override;

    void showGroup(world_cup::Group group);
    void playGroupMatch();
    void AlertDialogConfirmButtonClicked();
    void resetWorldCupAllSettings();
    void openMainMenu();

    int resetCount = 0;
};
