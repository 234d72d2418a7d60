/*
 * Drives the punch tutorial and the panel scenes through their buttons, starting each launch
 * directly in the scene under test. Where a state change has to arrive at an awkward moment, the
 * component is called directly instead.
 */
#include "engine/scene/scene.h"
#include "shell/extras/play_panels.h"
#include "shell/extras/tutorial_menu_manager.h"
#include "state/game_constants.h"
#include "state/scene_names.h"
#include "support/journey.h"

namespace {

using ShellExtras = Journey;

TEST_F(ShellExtras, ThePunchTutorialTakesItsStepsInOrder) {
    // Must be set before the launch, which reads it to choose its first scene.
    setup.firstScene = scenes::kPunchTutorial;
    launch([](Game& game) {
        game.press("jabPerformed");
        game.press("crossPerformed");
        game.waitForButton("upperCutLeftPerformed");
        const auto tutorial = engine::findComponent<TutorialMenuManager>();
        // A jab out of turn, called directly; the instruction must still ask for the left upper
        // cut.
        tutorial->jabPerformed();
        EXPECT_EQ(tutorial->instructionLabel->text(), "Swipe, To Perform Upper Cut Left!");

        game.press("upperCutLeftPerformed");
        game.press("upperCutRightPerformed");
        // Here the jab is due again, as the last step.
        game.press("jabPerformed");
        EXPECT_EQ(tutorial->instructionLabel->text(), "Thats it for NOW !!!");
        game.press("closeButtonCliced");
        EXPECT_TRUE(GameConstants::isItemUnlocked("Tutorial"));
    });
}

TEST_F(ShellExtras, TheFramesPanelsSwitchAndItsScenesFollowEachOther) {
    setup.firstScene = scenes::kPanelMenu;
    launch([](Game& game) {
        game.press("settingButtonClicked");
        // The shop is requested while the settings are open, so changing state has to close the
        // old panel itself.
        MenuListineer::instance->changeState(MenuListineer::States::OnShop);
        EXPECT_FALSE(MenuListineer::instance->settingPanel->isActive());
        game.press("closeShopButtonClicked");
        game.press("playButtonClicked");

        game.press("showPauseButton");
        // Winning from the pause must take the pause panel away and leave the hub showing.
        GamePlayListineer::instance->changeState(GamePlayListineer::States::Win);
        EXPECT_FALSE(GamePlayListineer::instance->pausedPanel->isActive());
        EXPECT_TRUE(GamePlayListineer::instance->hubPanel->isActive());
        game.press("restartButtonClicked");
        game.press("showFailButton");
        game.press("homeButtonClicked");
        game.waitForScene(scenes::kMainMenu);
    });
}

}  // namespace
