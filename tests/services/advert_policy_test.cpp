
/*
 * Asks for adverts under a policy with everything switched on and checks which are served or
 * refused, and how they affect game time and the layout. The table cases change static policy
 * values, send requests through adverts::request and compare the tags of the AdServed events. The
 * other tests cover the delay after a resume, an interstitial that holds the game, and the showing
 * and hiding of the banner. reachAdverts runs before values are changed, so the changes come on
 * top of the loaded policy.
 */
#include "engine/device/system_card.h"
#include "engine/frame.h"
#include "engine/ui/canvas.h"
#include "playtest/match_control.h"
#include "services/adverts.h"
#include "services/services_journey.h"
#include "state/controller_script.h"
#include "support/menus.h"

namespace {

using C = AdConstants;
using enum C::States;

// A policy change with the requests sent under it. requests and tags are matched by position, so
// both need the same length, with an empty string for a request that reports nothing.
struct PolicyCase {
    const char* name;
    std::function<void()> arrange;
    std::vector<C::States> requests;
    /// What is reported for each request; empty for nothing.
    std::vector<std::string> tags;
};

// GoogleTest finds this by overload and also uses it to name the cases, so names must be unique
// and made of letters, digits or underscores.
void PrintTo(const PolicyCase& policy, std::ostream* out) {
    *out << policy.name;
}

// The delay is set first, so that it is in force when the return from the background starts it.
void resume() {
    C::timeToDelayAds = 10;
    engine::setInBackground(true);
    engine::setInBackground(false);
}

// Each starts from the policy that turns everything on, with every network loaded.
const PolicyCase kCases[] = {
    {"EveryThirdRequest",
     [] { C::gameovercount = 3; },
     std::vector(6, OnGameOver),
     {"", "", "TAMSEL-VIDEO", "", "", "AM-VIDEO"}},
    {"CountZeroIsNever", [] { C::mainmenucount = 0; }, {OnMainMenu, Default}, {"", ""}},
    {"EachStateCountsForItself",
     [] { C::mainmenucount = C::onplayingcount = 2; },
     {OnMainMenu, OnPlaying, OnPlaying},
     {"", "", "AM-STATIC"}},
    {"NetworksInOrder",
     [] { C::onGameoverValues = "6+ 5 +x++3+1+21"; },
     std::vector(4, OnGameOver),
     {"TAMSEL-VIDEO", "AM-VIDEO", "AM-STATIC", "NO-ADS-False"}},
    {"SwitchedOffSequence", [] { C::onHalfSummaryMenuValues = "0"; }, {OnHalfSummaryMenu}, {"CASE-OFF"}},
    {"TooSoonAfterResume",
     resume,
     {OnPause, OnHalfSummaryMenu, OnRewarded},
     {"NOT-SERVED:TD", "NOT-SERVED:TD", "TAMSEL-REWARDED"}},
    {"RefusalsAreNotCountedAndAMatchOpensTheGate",
     [] { C::adAfterPlay = 1, C::mainmenucount = 2; },
     {OnMainMenu, OnHalfSummaryMenu, OnMainMenu, OnMainMenu},
     {"NOT-SERVED:AAP", "AM-VIDEO", "", "AM-STATIC"}},
    {"AnyOtherGateValueReadsAsDelay", [] { C::adAfterPlay = 2; }, {OnPlaying}, {"NOT-SERVED:TD"}},
    {"RemovedAdvertsLeaveRewardedVideos",
     C::disableAds,
     {OnGameOver, OnHalfSummaryMenu, OnRewarded},
     {"", "", "TAMSEL-REWARDED"}},
    {"RewardedSequenceRunsOut",
     [] { C::onRewardedValues = "9+12+8+10+20"; },
     std::vector(3, OnRewarded),
     {"TAMSEL-REWARDED", "AM-REWARDED", "NO-REWARDED"}},
    {"MoreGamesAsAnAdvert", [] { C::moreGamesPreferenceItem = 3; }, {OnMoreGames}, {"TAMSEL-VIDEO"}},
};

class AllAdvertsOn : public ServicesJourney {
protected:
    // The policy is replaced in the constructor, which runs before a test can launch the game and
    // load it.
    AllAdvertsOn() { configure({{"advertPolicy", "advert-policy-all-on.json"}}); }
};

class AdvertPolicy : public AllAdvertsOn, public testing::WithParamInterface<PolicyCase> {};

TEST_P(AdvertPolicy, ServesOrRefusesEachRequest) {
    launch([&](Game& game) {
        reachAdverts(game);
        GetParam().arrange();
        Texts reported;
        // Counters carry over between the requests of a case. With a count of 3, six game-over
        // requests report a tag at the third and sixth and nothing in between.
        for (const C::States state : GetParam().requests) {
            forgetEvents();
            adverts::request(state);
            // Adds an entry even if nothing is reported, which keeps the positions aligned.
            // Several tags for one request are joined into one string, so an unexpected second
            // advert fails the comparison.
            std::string& tags = reported.emplace_back();
            for (const std::string& tag : eventValues("AdServed")) tags += tag;
        }
        // In the gate case with a menu count of 2, the first menu request is refused. The next one
        // after the gate opens reports nothing and the one after that is served; had the refusal
        // counted, the advert would have come one request earlier.
        EXPECT_EQ(reported, GetParam().tags);
    });
}

INSTANTIATE_TEST_SUITE_P(Services, AdvertPolicy, testing::ValuesIn(kCases), testing::PrintToStringParamName());

TEST_F(AllAdvertsOn, TheDelayAfterAResumeIsTimedBelowTheSecond) {
    launch([this](Game& game) {
        reachAdverts(game);
        // Resumed late in a second, and asked again a little less than the delay later, but in the second after it.
        game.wait(0.9);
        resume();
        // With a count of 1 each request is due, so a missing advert cannot be blamed on counting.
        C::onplayingcount = 1;
        const auto requestAfter = [&](double seconds) {
            game.wait(seconds);
            forgetEvents();
            adverts::request(OnPlaying);
            return eventValues("AdServed");
        };
        // Resumed at about 0.9 into a second, this asks at about 10.2, which whole seconds would
        // read as a full delay of 10. The next request comes 9.3 + 0.8 = 10.1 after the resume and
        // is served.
        EXPECT_THAT(requestAfter(9.3), testing::ElementsAre("NOT-SERVED:TD"));
        EXPECT_THAT(requestAfter(0.8), testing::ElementsAre("AM-STATIC"));
    });
}

TEST_F(AllAdvertsOn, AnInterstitialHoldsTheGameAndABannerCoversNoButton) {
    launch([](Game& game) {
        ControllerScript::playedFirstTime();
        passTitle(game);
        game.waitForButton("dismiss");
        game.wait(0.1);
        const double heldAt = engine::gameTime();
        // Tries to set time running behind the advert; the hold has to withstand it until the
        // advert is dismissed.
        engine::setTimeScale(1);
        game.wait(1);
        EXPECT_EQ(engine::gameTime(), heldAt);
        game.press("dismiss");
        waitForMainMenu(game);
        game.wait(1);
        EXPECT_GT(engine::gameTime(), heldAt);

        // Counted with the banner up and again after it is hidden, so a button lost to the smaller
        // layout would show as a difference.
        const std::size_t buttons = playtest::pressableButtons().size();
        const engine::Rect banner = engine::findComponent<engine::SystemCard>()->body->screenRect();
        for (const auto& button : playtest::pressableButtons()) {
            EXPECT_GE(button.rect.origin.y, banner.end().y) << button.name;
        }
        adverts::hideBanner();
        game.wait(0.1);
        EXPECT_FALSE(engine::findComponent<engine::SystemCard>());
        // The layout must be back at full scale once the banner is gone.
        EXPECT_EQ(engine::canvasScale(), 1);
        EXPECT_EQ(playtest::pressableButtons().size(), buttons);
    });
}

TEST_F(AllAdvertsOn, AMatchIntroAsksForTheBannerOnce) {
    launch([this](Game& game) {
        ControllerScript::playedFirstTime();
        passTitle(game);
        game.press("dismiss");
        waitForMainMenu(game);
        // Drops what was reported on the way to the menu, so the count covers just the match
        // intro.
        forgetEvents();
        playtest::loadMatch(game, GameMode::QUICK_MATCH, "America", 0);
        game.wait(1);
        // Other tags may appear among the events, but the banner's must be there exactly once.
        EXPECT_THAT(eventValues("AdServed"), testing::Contains("AM-BANNER").Times(1));
    });
}

TEST_F(AllAdvertsOn, ABannerHiddenWhileLoadingNeverAppears) {
    launch([](Game& game) {
        reachAdverts(game);
        adverts::showBanner();
        adverts::hideBanner();
        // Gives the load that was under way time to finish, as a late arrival could otherwise
        // bring the banner up after it was hidden.
        game.wait(1);
        EXPECT_FALSE(engine::findComponent<engine::SystemCard>());
    });
}

}  // namespace
