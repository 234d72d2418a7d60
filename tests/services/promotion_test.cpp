/*
 * Checks what leads the player out of the game or back to it: links, store pages, the exit panel,
 * the rating dialog, sharing and the reminder. The tests act through buttons or direct calls and
 * then read the journals in the launch's folder, where one line stands for one page, share or
 * notification. Values in AdConstants are set by hand only once the game has reached its adverts
 * or main menu.
 */
#include <gmock/gmock.h>

#include "engine/frame.h"
#include "services/adverts.h"
#include "services/services_journey.h"
#include "services/store_links.h"
#include "state/controller_script.h"
#include "state/template_paths.h"
#include "support/menus.h"

namespace {

using testing::ElementsAre;

class Promotion : public ServicesJourney {
protected:
    // Runs before every test's first launch; the package name is appended to this address.
    Promotion() { configure({{"storePageAddress", "https://store.example/?id="}}); }

    // In the order of opening and with repeats, so comparing the whole list also catches a page
    // too many.
    Texts openedPages() const {
        Texts pages;
        for (const Json& entry : journal("pages.jsonl")) pages.push_back(entry["address"]);
        return pages;
    }

    static void pressBackKey(Game& game) {
        game.key(engine::Key::Escape, true);
        game.key(engine::Key::Escape, false);
    }
};

TEST_F(Promotion, OnlyWebAndStoreLinksFromThePolicyAreOpened) {
    launch([&](Game& game) {
        reachAdverts(game);
        for (const char* link : {"https://a.example/x", "file:///etc/passwd", "--help", "/bin/sh", " https://a.example",
                                 "javascript:x//https://", "https://a.example/\nb", "market://dev?id=1"}) {
            AdConstants::developerAccountLink = link;
            adverts::request(AdConstants::States::OnMoreGames);
        }
        // The "&" would add a parameter of its own to the store address, so this name is refused
        // and the plain one after it is opened.
        links::openStorePage("a.b&other=1");
        links::openStorePage("a.b");
        EXPECT_THAT(openedPages(),
                    ElementsAre("https://a.example/x", "market://dev?id=1", "https://store.example/?id=a.b"));
        EXPECT_TRUE(playtest::showsText("No page to open"));
    });
}

TEST_F(Promotion, TheBackKeyTogglesTheExitPanelWhichUndoesOnlyItsOwnPause) {
    launch([](Game& game) {
        reachMainMenu(game);
        // With scale 0 the game is already paused before the panel opens, and closing the panel
        // must give back 0 and not 1.
        for (const float scale : {0.0f, 1.0f}) {
            engine::setTimeScale(scale);
            pressBackKey(game);
            EXPECT_TRUE(playtest::findButton("exitButtonCLicked"));
            EXPECT_EQ(engine::timeScale(), 0);
            pressBackKey(game);
            EXPECT_FALSE(playtest::findButton("exitButtonCLicked"));
            EXPECT_EQ(engine::timeScale(), scale);
        }
        pressBackKey(game);
        game.tap("exitButtonCLicked");
        EXPECT_TRUE(engine::isQuitRequested());
    });
}

TEST_F(Promotion, ThreeStarsJustCloseAndFourLeadToTheStore) {
    launch([&](Game& game) {
        reachMainMenu(game);
        AdConstants::packageName = "the.game";
        // Buttons count from zero, so "2" is the third star. It has to come first, while the game
        // is still unrated.
        for (const auto& [star, rated] : {std::pair{"2", false}, {"3", true}}) {
            // The handle turns false once the dialog has been destroyed.
            const auto dialog = engine::open(templates::kRateUs);
            game.press("rate", star);
            game.wait(2.1);
            EXPECT_FALSE(dialog);
            EXPECT_EQ(ControllerScript::hasUserRatedApp(), rated);
        }
        EXPECT_THAT(openedPages(), ElementsAre("https://store.example/?id=the.game"));
    });
}

TEST_F(Promotion, TheRatePopUpLeavesTheGameRunningAndCountsAsOffered) {
    launch([](Game& game) {
        reachMainMenu(game);
        adverts::offerRating();
        EXPECT_TRUE(playtest::showsText("Like this game?"));
        EXPECT_EQ(engine::timeScale(), 1);
        // Dismissing is enough to set the rated flag.
        game.press("dismiss");
        EXPECT_TRUE(ControllerScript::hasUserRatedApp());
    });
}

TEST_F(Promotion, SharingWritesThePictureAndHandsItOver) {
    launch([&](Game& game) {
        reachMainMenu(game);
        game.press("toggleDrawer");
        game.press("shareImage");
        game.press("dismiss");
        const auto shares = journal("shares.jsonl");
        // Stops here if there is no share, since the next line reads the first entry.
        ASSERT_EQ(shares.size(), 1u);
        const std::string address = shares[0]["file"];
        // Only the seconds are left open, as the test's clock moves on while the menus are used.
        EXPECT_THAT(address, testing::MatchesRegex("file:///.*/2026-06-01-1200[0-9][0-9]\\.png"));
        EXPECT_THAT(engine::readFile(address.substr(7)).value_or(""),
                    testing::AllOf(testing::StartsWith("\x89PNG"), testing::HasSubstr("IEND")));
    });
}

TEST_F(Promotion, EachLaunchReplacesTheReminder) {
    launch(reachAdverts);
    // Both launches share one folder; a reminder that was added instead of replaced would leave
    // two entries.
    launch(reachAdverts);
    const auto pending = journal("notifications.jsonl");
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0]["delaySeconds"], 2 * 24 * 3600);
}

}  // namespace
