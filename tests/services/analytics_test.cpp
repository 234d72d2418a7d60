/*
 * Checks which analytics events are written, with which keys and values, and which repeats are
 * held back. The tests trigger events by playing a match or by calling the managers directly, then
 * read them back from the journal file. What has already been reported is stored between launches,
 * so one test launches twice over the same data.
 */
#include "engine/device/device.h"
#include "engine/storage/preferences.h"
#include "platform/services/journal.h"
#include "playtest/match_control.h"
#include "services/analytics/analytic_constants.h"
#include "services/analytics/analytics_manager.h"
#include "services/services_journey.h"
#include "state/game_constants.h"
#include "support/menus.h"

namespace {

using enum AnalyticsManager::levelState;
using Analytics = ServicesJourney;

TEST_F(Analytics, AFirstMatchLeavesItsEventsWithTheirExactKeys) {
    launch([&](Game& game) {
        // Long enough on the title for the delay after the launch to pass.
        reachAdverts(game);
        game.wait(10);
        reachMainMenu(game);
        playtest::loadMatch(game, GameMode::QUICK_MATCH, "America", 0);
        playtest::finishMatch(game, 2, 0);
        game.press(playtest::kRoundUpContinue);
        game.waitForButton("ResumeButtonClicked");

        // The version is part of several keys, so it is read from the device and not written into
        // the expected values.
        const std::string version = engine::device().productVersion();
        Json sent;
        // Takes the whole journal in order, so an extra, missing or misplaced event fails the
        // comparison too.
        for (const Json& entry : journal("analytics.jsonl")) sent.push_back({entry["event"], entry["parameters"]});
        const auto event = [](const char* name, const std::string& key, const Json& value) {
            return Json::array({name, Json::object({{key, value}})});
        };
        const std::string advertKey = "Adtype (v_" + version + ")";
        EXPECT_EQ(sent, Json::array({event("AdsLoadStatus", "state_" + version, "LOCAL"),
                                     event("GameStart", "State", "Started"), event("AdServed", advertKey, "FB-STATIC"),
                                     event("AdServed", advertKey, "CASE-OFF"), event("Levels", "LEVEL_ENDED", 0)}));
    });
}

TEST_F(Analytics, ALevelIsReportedAsStartedAndAsEndedOnceEver) {
    const auto play = [](Game&) {
        // Level 3 reports its start and end in the first launch and stays silent in the second.
        // OTHER_MODES is reported both times, and HIGH_LEVEL_STARTED yields nothing for this
        // level.
        for (const auto state : {LEVEL_STARTED, HIGH_LEVEL_STARTED, LEVEL_ENDED, OTHER_MODES}) {
            AnalyticsManager::Instance().LevelStatus(state, 3);
        }
    };
    launch(play);
    launch(play);
    EXPECT_EQ(Json(events("Levels")),
              R"([{"LEVEL_STARTED": 3}, {"LEVEL_ENDED": 3}, {"OTHER_MODES": "Ended"}, {"OTHER_MODES": "Ended"}])"_json);
}

TEST_F(Analytics, OnlyALevelThatRaisesTheMaximumOfItsRangeIsReported) {
    launch([](Game&) {
        // The two ranges keep separate maxima: 3 is reported after 7 because it beats the 2 of the
        // lower range. The second 7 and the 6 are silent, as neither exceeds the 7 of the upper
        // range.
        for (const int level : {2, 1, 7, 7, 3, 6, 8}) {
            GameConstants::MapLevelNo = level;
            AnalyticConstants::UpdateAnalytics();
        }
    });
    EXPECT_EQ(Json(events("LevelNumber")), R"([{"level": 2}, {"levelHigh": 7}, {"level": 3}, {"levelHigh": 8}])"_json);
}

TEST_F(Analytics, TimeSpentFallsIntoItsRange) {
    launch([&](Game& game) {
        game.wait(1);
        for (const int stored : {-5, 98, 99, 1598, 1599}) {
            // The second waited above is added to each stored value, so 98 becomes 99 and stays in
            // the first range, while 99 becomes 100 and opens the next. A negative value falls
            // into the lowest range, and 1599 ends as the 1600 checked below.
            engine::prefs::setInt("TimeSpend", stored);
            AnalyticsManager::Instance().userTimeSpent();
        }
        EXPECT_EQ(eventValues("TimeSpent"), (Texts{"0-100", "0-100", "100-200", "800-1600", "1600>"}));
        EXPECT_EQ(engine::prefs::getInt("TimeSpend"), 1600);
    });
}

TEST_F(Analytics, TheFileStaysBoundedAndKeepsTheNewestEvents) {
    launch([&](Game&) {
        // Writes at least 700,000 characters of event data, and the single rateus event comes last
        // so that it is the newest.
        for (int event = 0; event < 700; ++event) AnalyticsManager::Instance().languageSelect(std::string(1000, 'x'));
        AnalyticsManager::Instance().rateus();
    });
    // Measured after the launch has ended, on the file left in the test's folder.
    EXPECT_LE(std::filesystem::file_size(folder.path() / "analytics.jsonl"), platform::kJournalLimitBytes);
    EXPECT_EQ(events("rateus").size(), 1u);
}

}  // namespace
