/*
 * Plays through the squad menus as a user would, pressing buttons by the names of their handlers,
 * then reads the outcome from the match, the screen or the stored game state. A launch starts the
 * game and hands it to the lambda, so what a second launch in the same test finds must have been
 * saved by the first. The presses depend on their order, because a button can be pressed once the
 * screen that holds it is open.
 */
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "engine/ui/localisation.h"
#include "match/core_game.h"
#include "playtest/match_control.h"
#include "squad/pre_match/player_configuration_manager.h"
#include "squad/pre_match/player_name_list_menu.h"
#include "state/game_constants.h"
#include "state/scene_names.h"
#include "state/sprite_paths.h"
#include "support/menus.h"

namespace {

using playtest::showsText;
using SquadJourney = Journey;

void pressKey(Game& game, engine::Key key) {
    game.key(key, true);
    game.key(key, false);
}

// Sends as many backspaces as the longest name has characters, which empties the field whatever it
// held, then types and confirms with Enter. An empty `name` therefore confirms an empty field.
void rename(Game& game, std::string_view element, std::string_view name) {
    game.press("InputField.edit", element);
    for (int i = 0; i < player_names_file::kLongestName; ++i) pressKey(game, engine::Key::Backspace);
    game.type(name);
    pressKey(game, engine::Key::Enter);
}

// The projection reads the type off each man's Player component before the comparison, so every
// entry of `players` must carry one.
int ownPlayersOf(Player::TypePlayer type) {
    return std::ranges::count(CoreGame::inGame->players, type,
                              [](const auto& player) { return player->template get<Player>()->type; });
}

float ownSpeed() {
    return CoreGame::inGame->players.front()->get<Player>()->Speed;
}

TEST_F(SquadJourney, WhatIsBoughtAndChosenShowsInTheMatchAndSurvivesARestart) {
    launch([](Game& game) {
        GameConstants::updateCoins(500);
        reachMainMenu(game);
        game.press("quickButtonClicked");
        startMatch(game);
        game.wait(0.5);
        // Measured in a match before anything is bought, to give the comparison after the training
        // its base. The main menu is then loaded directly, which leaves this match without a
        // result.
        const float untrainedSpeed = ownSpeed();
        engine::loadScene(scenes::kMainMenu);

        game.press("openPlayerSubstitutionMenu");
        game.press("increaseStaminaButton");
        game.press("colorUp");
        game.press("BackButtonClicked");

        game.press("openLineUp");
        // Both numbers return in the second launch: 3 as the slot read from teamPlayerList, 10 as
        // the item Players10.
        game.press("selectedSubPlayer", "3");
        game.press("selectedSubPlayer", "10");
        for (const auto step : {"unlockPlayerNow", "upgradePack", "substitutePlayer", "ResponseToTeamManager"}) {
            game.press(step);
        }
        game.press("BackButtonClicked");

        game.press("openSquadScreen", "Names");
        // The brackets, the ampersand and the non-ASCII letter must come back unchanged after the
        // restart, while the name emptied next must come back as "Name".
        rename(game, "c", "<Zoë & Co>");
        rename(game, "d", "");
        game.press("PlayerNameListMenu.backButtonClicked");

        game.press("openSquadScreen", "Formation");
        game.press("downButton");
        EXPECT_TRUE(showsText("4-3-3"));
        game.press("downButton");
        EXPECT_EQ(PlayerConfigurationManager::ownteamLineUp, "Set2PlayerTeamPositions");
        startMatch(game);
        game.wait(0.5);
        // A single press of colorUp is expected to lead to kit 2, the number that the second
        // launch also finds stored.
        EXPECT_EQ(CoreGame::inGame->playerMat->texture, engine::Resources<engine::Texture>::load(sprites::kit(2)));
        EXPECT_GT(ownSpeed(), untrainedSpeed);
        EXPECT_EQ(ownPlayersOf(Player::TypePlayer::DEFENDER), 4);
        EXPECT_EQ(ownPlayersOf(Player::TypePlayer::ATTACKER), 5);
    });
    launch([](Game& game) {
        reachMainMenu(game);
        // Three payments leave 340 of the 500 coins. Neither match above was played to its end, so
        // no reward enters the sum.
        EXPECT_EQ(GameConstants::getCoins(), 500 - 40 - 100 - 20);
        EXPECT_EQ(GameConstants::getUniformNumber(), 2);
        EXPECT_EQ(GameConstants::PLAYER_SPEED_VALUE, 40);
        game.press("quickButtonClicked");
        game.press("openLineUp");
        EXPECT_TRUE(showsText("Klint"));
        EXPECT_GE(GameConstants::teamPlayerList[3].Dribling, 70);
        EXPECT_TRUE(GameConstants::isItemUnlocked("Players10"));
        game.press("BackButtonClicked");
        game.press("openSquadScreen", "Names");
        EXPECT_EQ(GameConstants::playerNames[2], "<Zoë & Co>");
        EXPECT_EQ(GameConstants::playerNames[3], "Name");
    });
}

TEST_F(SquadJourney, TheLineUpAfterAMatchTiresTheTeamAndLeadsToOneEndScreen) {
    launch([](Game& game) {
        reachMainMenu(game);
        game.press("quickButtonClicked");
        game.press("openLineUp");
        // Copied before the match, since the same entry is read again afterwards. at() throws if
        // the line-up screen has left the list empty.
        const float freshDribbling = GameConstants::teamPlayerList.at(0).Dribling;
        const int coins = GameConstants::getCoins();
        game.press("BackButtonClicked");
        startMatch(game);
        playtest::finishMatch(game, 1, 0);
        game.press("lineUpButtonClicked");
        game.press("BackButtonClicked");
        // Gives a second end screen the time to appear. If it paid out again, the coins would
        // exceed the reward for one win.
        game.wait(3);
        EXPECT_EQ(GameConstants::teamPlayerList.at(0).Dribling, freshDribbling - 5);
        EXPECT_EQ(GameConstants::getCoins(), coins + GameConstants::CoinsEarnQuickMatchWin);
    });
}

TEST_F(SquadJourney, TheApproachSliderSnapsToAStepAndMovesTheRows) {
    launch([](Game& game) {
        reachMainMenu(game);
        game.press("quickButtonClicked");
        game.press("openSquadScreen", "Names");
        game.wait(9);
        game.waitForButton("startMatchButton");
        const auto sheet = engine::findComponent<PlayerNameListMenu>();
        const engine::Rect track = sheet->approachValue->object().get<engine::Widget>()->screenRect();
        // A fifth of the way along the track and halfway up it: a track at (100, 40) with size
        // (300, 20) is touched at (160, 50).
        const engine::Vec2 nearItsStart = track.origin + track.size * engine::Vec2(0.2f, 0.5f);
        game.touch(0, engine::TouchPhase::Began, nearItsStart);
        game.touch(0, engine::TouchPhase::Ended, nearItsStart);
        EXPECT_TRUE(showsText("DEFENSIVE"));
        EXPECT_EQ(sheet->defenders->localPosition.y, -76);
        EXPECT_FALSE(sheet->messageBox->isActive());
    });
}

TEST_F(SquadJourney, EveryScreenHoldsItsTextsInEveryLanguage) {
    // Set before the launch, so that the game comes up on this 4:3 screen.
    screenSize = {960, 720};
    launch([](Game& game) {
        // Opens a screen, lets it settle for a second and measures its texts in one language after
        // another. The last language stays set for the next visit, which does no harm because
        // buttons are found by handler and object name.
        const auto visit = [&](std::string_view handler, std::string_view name = "") {
            game.press(handler, name);
            game.wait(1);
            for (const std::string_view language : GameConstants::lang) {
                engine::setLanguage(language);
                game.expectTextsFit();
            }
        };
        visit("continueButtonClicked");
        for (const auto step : {"hidemanager", "hidemanager", "buildTeamButtonCLicked"}) visit(step);
        game.waitForButton("hidemanager");
        // Each press relies on the screen that the presses before it have opened, so a step can't
        // be moved or dropped alone. Repeated names are separate presses.
        for (const auto step : {"hidemanager", "SelectCountry", "PlayerGymButtonClicked", "efficiencyButtonClicked",
                                "BackButtonClicked", "quickButtonClicked", "openLineUp", "selectedSubPlayer",
                                "selectedSubPlayer", "BackButtonClicked", "BackButtonClicked", "BackButtonClicked"}) {
            visit(step);
        }
        visit("openSquadScreen", "Names");
        visit("backButtonClicked");
        visit("openSquadScreen", "Formation");
    });
}

}  // namespace
