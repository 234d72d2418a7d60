/*
 * Plays the player's gym through both of its entrances and checks what a step of training costs,
 * shows and stores. Coins are set directly, and the balances are picked so that a purchase falls
 * one coin short or comes out exactly. Each launch is a process of its own, so one game can be
 * ended abruptly and the next one shows what had reached the data folder.
 */
#include <unistd.h>

#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "squad/gym/player_efficiency_menu_listener.h"
#include "squad/gym/player_gym.h"
#include "state/sprite_paths.h"
#include "support/menus.h"

namespace {

using playtest::findButton;
using Gym = Journey;

TEST_F(Gym, BothTwinsSellStepsUpToTheTopAndCycleTheKits) {
    const std::pair<std::string_view, float> doors[] = {{"PlayerGymButtonClicked", 1},
                                                        {"EditPlayerButtonClicked", 0.9f}};
    launch([&](Game& game) {
        reachMainMenu(game);
        for (const auto& [door, fullKickBar] : doors) {
            engine::prefs::setFloat("Kick", 30);
            GameConstants::updateCoins(869);
            game.press(door);
            const auto gym = engine::findComponent<PlayerGym>();
            // The two doors lead to gyms with different menu scripts, so the bar is taken from
            // whichever script is attached.
            const auto bar = gym->object().get<UiPlayerGymMenuScript>()
                                 ? gym->object().get<UiPlayerGymMenuScript>()->Power
                                 : gym->object().get<PlayerGymMenuScript>()->powerFore;
            // Five steps raise the kick from 30 to 80 and cost 869 - 299 = 570 coins. The sixth
            // costs 300, so it is refused with one coin missing.
            for (int step = 0; step < 6; ++step) game.press("increaseKickButton");
            game.press("closeButtonClicked");
            EXPECT_EQ(GameConstants::neededCoins, 1);
            EXPECT_EQ(GameConstants::getCoins(), 299);
            EXPECT_EQ(gym->player_current_kickValue->text(), "80");

            GameConstants::updateCoins(300);
            game.press("increaseKickButton");
            EXPECT_EQ(engine::prefs::getFloat("Kick"), 90);
            EXPECT_FLOAT_EQ(bar->fillAmount, fullKickBar);
            EXPECT_FALSE(findButton("increaseKickButton"));

            // Down from kit 1 wraps round to 12, and up returns to 1, which leaves the second door
            // the same start.
            game.press("colorDown");
            EXPECT_EQ(gym->playerMat->texture, engine::Resources<engine::Texture>::load(sprites::kit(12)));
            game.press("colorUp");
            EXPECT_EQ(engine::prefs::getInt("Kit"), 1);
            game.press("BackButtonClicked");
            waitForMainMenu(game);
        }
    });
}

// Ending through _exit skips destructors and exit handlers, so the second launch finds only what
// was written at the moment of payment. The exit status still carries the result of the checks to
// launch.
TEST_F(Gym, AStepOfDefenceIsStoredWithItsPaymentEvenIfTheGameIsKilled) {
    launch([](Game& game) {
        GameConstants::updateCoins(40);
        reachMainMenu(game);
        game.press("PlayerGymButtonClicked");
        game.press("efficiencyButtonClicked");
        game.press("increaseDefenceButton");
        const auto screen = engine::findComponent<PlayerEfficiencyMenuListener>();
        EXPECT_FLOAT_EQ(screen->currentDefense->fillAmount, 0.4f);
        EXPECT_FLOAT_EQ(screen->nextDefense->fillAmount, 0.5f);
        EXPECT_EQ(screen->buyDefenceLabel->text(), "80");
        EXPECT_EQ(screen->totalCoins->text(), "0");
        ::_exit(HasFailure());
    });
    launch([](Game&) {
        EXPECT_EQ(GameConstants::getCoins(), 0);
        EXPECT_EQ(engine::prefs::getFloat("Defence"), 40);
    });
}

}  // namespace
