/*
 * Walks through the main menu and the screens around it: entry fees, the daily challenge, the back
 * key, the header and the store. Tests set balances, dates or opponents through the game's static
 * state, press buttons by the name of their handler, and then check which screen or text is
 * showing. Where a value has to be kept, the test reloads the preferences or launches again. The
 * dispatcher test calls MenuManager::returnTo for one state after another and expects exactly one
 * screen each time.
 */
#include "career/game_mode_manager.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "shell/menu_manager.h"
#include "shell/store_menu_listener.h"
#include "state/controller_script.h"
#include "state/scene_names.h"
#include "state/template_paths.h"
#include "support/menus.h"

namespace {

using namespace std::chrono;
using playtest::findButton;
using playtest::showsText;
using MenuState = MenuManager::MenuState;

void pressBackKey(Game& game) {
    game.key(engine::Key::Escape, true);
    game.key(engine::Key::Escape, false);
    // Gives a panel or dialog time to open or close before the next check.
    game.wait(1);
}

using MainMenu = Journey;

TEST_F(MainMenu, AnEntryFeeIsPaidOnceAndReachesStorageWithItsUnlock) {
    launch([](Game& game) {
        // One coin short of the fee of 150, so neededCoins must come out as 150 - 149 = 1. The
        // call sets the balance and does not add to it.
        GameConstants::updateCoins(149);
        reachMainMenu(game);
        game.press("ChampionShipButtonClicked");
        game.press("okButtonClicked");
        game.waitForButton("QuickBuyButtonClicked");
        EXPECT_EQ(GameConstants::neededCoins, 1);
        EXPECT_EQ(GameConstants::getCoins(), 149);
        EXPECT_EQ(GameConstants::isWC_Unlocked(), 0);
        EXPECT_FALSE(findButton("unlockButtonClicked"));
        game.press("closeButtonClicked");

        GameConstants::updateCoins(150);
        game.press("ChampionShipButtonClicked");
        game.press("okButtonClicked");
        // Reads the preferences back from storage, so a fee or an unlock that existed only in
        // memory would be lost here.
        engine::prefs::load();
        EXPECT_EQ(GameConstants::getCoins(), 0);
        EXPECT_EQ(GameConstants::isWC_Unlocked(), 1);

        // On the second visit the groups open straight away, without the fee dialog.
        game.press("homeButtonClicked");
        game.press("ChampionShipButtonClicked");
        EXPECT_TRUE(showsOnlyScreen(templates::kWorldCupGroups));
    });
}

TEST_F(MainMenu, TheKnockoutIsForClubsAndTheWorldMapForNations) {
    for (const auto& [region, refused] :
         {std::pair{"Europe", "KnockOutButtonClicked"}, {"League", "mapButtonClicked"}}) {
        // Each region gets its own launch, so the mode and screens of the first refusal cannot
        // affect the second.
        launch([region = region, refused = refused](Game& game) {
            reachMainMenu(game, region, 0);
            game.press(refused);
            game.press("AlertDialogManager.okButtonClicked");
            waitForMainMenu(game);
            // A refused mode must not stay selected after the return to the menu.
            EXPECT_EQ(GameModeManager::mode, GameMode::NONE);
        });
    }
}

TEST_F(MainMenu, TheDailyChallengeIsLockedForExactlyOneDay) {
    constexpr engine::LocalTime kAccepted = local_days{2026y / March / 13} + 9h + 5min;
    launch([=](Game& game) {
        // No such date exists. It must count as no challenge taken; rolled over into a real day of
        // 2999, it would lock the button for centuries.
        engine::prefs::setString("PlayDate", "31/02/2999 25:00:00");
        reachMainMenu(game);
        EXPECT_TRUE(showsText("new challenge available"));
        game.setDate(kAccepted);
        game.press("dailyChallenge");
        // The day comes before the month, and the time is the one set just before the press.
        EXPECT_EQ(engine::prefs::getString("PlayDate"), "13/03/2026 09:05:00");
        EXPECT_EQ(GameModeManager::mode, GameMode::DAILY_CHALLENGE);
    });
    // A second launch, so the lock must come from the stored date.
    launch([=](Game& game) {
        reachMainMenu(game);
        // The clock goes on by the frame, and the time left is shown in whole seconds.
        game.setDate(kAccepted + 18h + 56min + 50s + 500ms);
        game.runFrames(2);
        // 24h less 18h 56min 50.5s leaves 5h 3min 9.5s, shown without leading zeros. The half
        // second keeps the two frames from reaching the next whole second.
        EXPECT_TRUE(showsText("Time Left: 5:3:9"));
        EXPECT_FALSE(findButton("dailyChallenge"));
        // Exactly one day later the button is back; the limit itself is no longer locked.
        game.setDate(kAccepted + 24h);
        game.runFrames(2);
        EXPECT_TRUE(findButton("dailyChallenge"));
    });
}

TEST_F(MainMenu, TheBackKeyThatClosesADialogDoesNotAlsoAskToLeave) {
    launch([](Game& game) {
        reachMainMenu(game);
        game.press("ChampionShipButtonClicked");
        game.wait(1);
        // The first press closes the dialog and leaves the menu usable. Only the second opens the
        // exit panel, which hides the menu's buttons from the search.
        pressBackKey(game);
        EXPECT_TRUE(findButton("quickButtonClicked"));
        pressBackKey(game);
        EXPECT_FALSE(findButton("quickButtonClicked"));
    });
}

using Dispatcher = Journey;

TEST_F(Dispatcher, OpensTheScreenOfTheStateThatWasLeftBehind) {
    // The state to return to, the opponent last met, and the one screen that must then show.
    struct Case {
        MenuState state;
        int opponent;
        std::string_view screen;
    };
    // Opponent 4 leads to the gym only from MAIN_MENU. The career and coin states repeat it to
    // show that they ignore it, and opponent 5 shows that MAIN_MENU alone is not enough.
    static constexpr Case kCases[] = {
        {MenuState::MAIN_MENU, 4, templates::kGym},          {MenuState::MAIN_MENU, 5, templates::kMainMenu},
        {MenuState::CAREER_MENU, 4, templates::kMainMenu},   {MenuState::EARN_COINS_MENU, 4, templates::kMainMenu},
        {MenuState::LANGUAGE_MENU, 0, templates::kLanguage}, {MenuState::WORLDCUP_MENU, 0, templates::kWorldCupGroups},
        {MenuState::VERSUS_MENU, 0, templates::kVersus},
    };
    launch([](Game& game) {
        reachMainMenu(game);
        for (const Case& each : kCases) {
            ControllerScript::team2 = each.opponent;
            MenuManager::returnTo(each.state);
            game.waitForScene(scenes::kMainMenu);
            // The screen is built after the scene has loaded, so it is given two frames.
            game.runFrames(2);
            EXPECT_TRUE(showsOnlyScreen(each.screen));
        }

        GameConstants::setPlayerName("");
        MenuManager::returnTo(MenuState::FIGHT_MENU);
        // Without a player name the profile card comes up first, and closing it must not leave the
        // player without a screen.
        game.press("ProfileCard.closeButtonClicked");
        waitForMainMenu(game);
    });
}

using Header = Journey;

TEST_F(Header, NoButtonLeavesTwoFullScreensOrNone) {
    launch([](Game& game) {
        reachMainMenu(game);
        game.press("MainMenuListener.settingsButtonClicked");
        game.press("closeButtonClicked");
        EXPECT_TRUE(showsOnlyScreen(templates::kMainMenu));

        game.press("quickButtonClicked");
        game.press("HeaderMenuListener.settingsButtonClicked");
        game.press("closeButtonClicked");
        // Closing the settings returns to the screen they were opened from, here not the main
        // menu.
        EXPECT_TRUE(showsOnlyScreen(templates::kVersus));

        for (const auto& [button, screen] : {std::pair{"EarnCoinsMenu", templates::kEarnCoins},
                                             {"EditPlayerButtonClicked", templates::kPlayerCustomization}}) {
            // The second press comes while the screen is already open; it must neither stack
            // another copy nor close it.
            game.press(button);
            game.press(button);
            EXPECT_TRUE(showsOnlyScreen(screen));
        }
        game.press("HeaderMenuListener.settingsButtonClicked");
        game.press("teamSelectionButtonClicked");
        EXPECT_TRUE(showsOnlyScreen(templates::kTeamSelection));

        // After this opponent a match leads to the gym; the home button must still lead home.
        ControllerScript::team2 = 4;
        game.press("homeButtonClicked");
        waitForMainMenu(game);
    });
}

using Store = Journey;

TEST_F(Store, OffersTheSmallestPackThatCoversTheNeedAndCreditsOnlyKnownProducts) {
    launch([](Game& game) {
        reachMainMenu(game);
        StoreMenuListener::open(StoreMenuListener::StoreMenuState::QUICK_BUY);
        const auto store = engine::findComponent<StoreMenuListener>();
        // The needs sit at the edges of the packs: 100 still fits the pile while 101 takes the
        // bag, and 501 takes the pitcher.
        for (const auto& [need, pack] : {std::pair{100, "Pile of Coins"},
                                         {101, "Bag of Coins"},
                                         {501, "Pitcher of Coins"},
                                         {5000, "Trunk of Coins"}}) {
            GameConstants::neededCoins = need;
            store->initiateQuickBuyCoins();
            EXPECT_EQ(store->quickBuyBundleNameLabel->text(), pack);
        }

        store->inappPurcahseComplete("com.vantor.sports.pitcherofcoins");
        // Not a known product, although it begins like one, so it must credit nothing.
        store->inappPurcahseComplete("com.vantor.sports.pitcher");
        // Without a purchase service no button buys anything.
        for (const char* button :
             {"trunkOfCoinsButtonClicked", "disableAdsButtonClicked", "restorePurchasesButtonClicked"})
            game.press(button);
        // The starting 20 coins and 1000 from the one known pack.
        EXPECT_TRUE(showsText("1020"));
        EXPECT_TRUE(GameConstants::shouldDisplayAds());
        // The restored products come as one list parted by commas; an unknown entry must not hide
        // the one that turns adverts off.
        store->restoreSuccessfull("other,com.vantor.sports.disableads");
        EXPECT_FALSE(GameConstants::shouldDisplayAds());
    });
}

}  // namespace
