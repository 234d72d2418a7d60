/*
 * Follows rewarded videos from the request to what they pay. AdConstants::onRewardedValues selects
 * how the video is served, the time it stays open decides whether it counts, and
 * GameConstants::rewardCurrentState decides between coins and a new team. Most checks compare the
 * balance before and after, and the analytics journal shows how each request was reported.
 */
#include <gmock/gmock.h>

#include "engine/storage/preferences.h"
#include "services/adverts.h"
#include "services/service_names.h"
#include "services/services_journey.h"
#include "state/tags.h"
#include "support/menus.h"

namespace {

using testing::ElementsAre;

class Rewards : public ServicesJourney {
protected:
    /// The coins that a video pays when it is closed after that many seconds.
    static int watch(Game& game, double seconds) {
        // Returning a difference lets callers repeat this without knowing the balance. The wait
        // after the tap leaves time for the coins to arrive.
        const int before = GameConstants::getCoins();
        game.press("freeCoinsButtonClicked");
        game.wait(seconds);
        game.tap("dismiss");
        game.wait(0.6);
        return GameConstants::getCoins() - before;
    }
};

TEST_F(Rewards, TenWatchedVideosPayTwentyCoinsEachAndTheCoinsAreKept) {
    launch([&](Game& game) {
        reachMainMenu(game);
        GameConstants::updateCoins(5);
        for (int video = 0; video < 10; ++video) {
            // The three values take turns: videos 0, 3, 6 and 9 use "9", videos 1, 4 and 7 use
            // "10", the rest "11".
            AdConstants::onRewardedValues = std::array{"9", "10", "11"}[video % 3];
            EXPECT_EQ(watch(game, 5.2), 20) << "video " << video;
        }
        // 5 coins at the start and 10 times 20 make 205.
        EXPECT_TRUE(playtest::showsText("205"));
        EXPECT_EQ(eventValues("rewarded_watch"), Texts(10, "FREE_COINS"));
    });
    // A new launch has to find the balance in storage.
    launch([](Game&) { EXPECT_EQ(GameConstants::getCoins(), 205); });
}

TEST_F(Rewards, ASkippedVideoPaysOnlyOnTheSecondNetwork) {
    launch([](Game& game) {
        reachMainMenu(game);
        // 4.5 seconds is too short for the first two values, while "11" pays even then.
        for (const auto& [sequence, coins] : {std::pair{"9", 0}, {"10", 0}, {"11", 20}}) {
            AdConstants::onRewardedValues = sequence;
            EXPECT_EQ(watch(game, 4.5), coins) << sequence;
        }
    });
}

TEST_F(Rewards, WithNoFillTheAlertOpensOnce) {
    configure({{"advertStandIn", "no-fill"}});
    launch([&](Game& game) {
        reachMainMenu(game);
        const int coins = GameConstants::getCoins();
        game.press("freeCoinsButtonClicked");
        // Asked again while the alert is open: no second alert may appear, yet the request is
        // still reported, hence two NO_VIDEO events.
        adverts::requestRewardedVideo(GameConstants::AdRewardStates::Header);
        EXPECT_EQ(engine::findAllByTag(tags::kNoAdsAlert).size(), 1u);
        EXPECT_THAT(eventValues("rewarded_watch"), ElementsAre("NO_VIDEO", "NO_VIDEO"));
        game.press("okButtonClicked");

        // The game is running, so configure reloads the settings at once and the next video can
        // play.
        configure({{"advertStandIn", ""}});
        EXPECT_EQ(GameConstants::getCoins(), coins);
        EXPECT_EQ(watch(game, 5.2), 20);
    });
}

TEST_F(Rewards, AVideoForTheWorldMapOpensTheNextTeamInsteadOfPaying) {
    launch([](Game& game) {
        reachMainMenu(game);
        GameConstants::selectedContinent = "Asia";
        // The team after number 2 is the one to open, stored under the key "Asia_3".
        GameConstants::lastCountryUnlocked = 2;
        const int coins = GameConstants::getCoins();
        adverts::requestRewardedVideo(GameConstants::AdRewardStates::MapLevel);
        // The video is not dismissed here, so the team must open while it is still on screen.
        game.wait(5.2);
        EXPECT_EQ(engine::prefs::getInt("Asia_3"), 1);
        EXPECT_EQ(GameConstants::getCoins(), coins);
        // Back to coins, or the next free video would open a team as well.
        EXPECT_EQ(GameConstants::rewardCurrentState, GameConstants::AdRewardStates::FREECOINS);
    });
}

TEST_F(Rewards, TheSpareAdapterPaysOnlyWhileARewardIsOwed) {
    launch([](Game& game) {
        reachAdverts(game);
        engine::loadScene(scenes::kAdvertAdapters);
        const int coins = GameConstants::getCoins();
        for (const bool owed : {false, true}) {
            game.wait(1);
            game.tap("GoogleAdListener.ShowRewardedAd");
            // Cleared after the tap, while the video is showing. The second pass expects its coins
            // without setting the flag here, so showing a video must raise it again.
            if (!owed) AdConstants::isRewardedAd = false;
            game.wait(5.2);
            game.tap("dismiss");
            // Measured from before the loop: 0 after the first pass, 20 after the second.
            EXPECT_EQ(GameConstants::getCoins() - coins, owed ? 20 : 0);
        }
    });
}

}  // namespace
