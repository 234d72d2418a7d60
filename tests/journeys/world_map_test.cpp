/*
 * Plays the career from the world map, along with friendlies and the separate map scene, and
 * checks which teams open, what they cost and who meets whom. The helpers form a chain: startLevel
 * goes through the menus into a match, winLevel meets the level's challenge and ends it, and
 * leaveResult returns towards the menus. Progress is stored, so later launches of one test build
 * on earlier ones. The last test needs no running game and only feeds documents to the team colour
 * parser.
 */
#include <gmock/gmock.h>

#include "career/challenges/core_levels.h"
#include "career/friendly/friendly_match.h"
#include "career/friendly/team_colours.h"
#include "career/map_scene/level_selection_manager.h"
#include "career/world_map/world_map_progress.h"
#include "career/world_map/world_map_screen.h"
#include "content/art/stadium/stadium.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "engine/ui/tween_components.h"
#include "match/core_game.h"
#include "playtest/bot.h"
#include "playtest/match_control.h"
#include "state/controller_script.h"
#include "state/game_constants.h"
#include "state/game_stats_script.h"
#include "state/scene_names.h"
#include "state/sprite_paths.h"
#include "state/template_paths.h"
#include "support/goals.h"
#include "support/menus.h"

namespace {

using playtest::findButton;
using playtest::showsText;
using world_map::kContinents;

// Adds one for each unlocked key. Numbers beyond a continent's last team are asked for too and add
// nothing, but a continent with more than 13 teams would need a higher bound.
int openTeams() {
    int count = 0;
    for (const std::string_view continent : kContinents) {
        for (int number = 1; number <= 13; ++number)
            count += GameConstants::isItemUnlocked(world_map::teamKey(continent, number));
    }
    return count;
}

/// From wherever the menu scene has put the player: the map, the gym or the main menu.
void showTeamsOf(Game& game, std::string_view continent) {
    game.waitForScene(scenes::kMainMenu);
    // findButton looks at the present moment and can't wait, so the menu has to settle before the
    // branches below are chosen.
    game.wait(2);
    // The continents are there already on the map. The main menu needs one press to reach them,
    // and a place without a map button needs the way home first.
    if (!findButton("SelectContinent")) {
        if (!findButton("mapButtonClicked")) game.press("homeButtonClicked");
        game.press("mapButtonClicked");
    }
    game.press("SelectContinent", continent);
}

// `number` counts from 1, as the team keys do, so the opponent is entry number - 1 of the region's
// list. The grass is pressed on each call, so leaving the argument out selects 1 and does not keep
// an earlier choice.
void startLevel(Game& game, std::string_view continent, int number, int grass = 1) {
    showTeamsOf(game, continent);
    game.press("SelectCountry", std::to_string(number));
    game.press("GroundTextureChange", std::to_string(grass));
    game.press("NextButtonClicked");
    game.waitForScene(scenes::kEntrance);
    game.press("continueToMatch");
    startMatch(game);
}

void leaveResult(Game& game) {
    // Tries once a second for up to ten seconds, as the round-up may come some time after the
    // final whistle.
    for (int second = 0; second < 10 && !playtest::reachRoundUp(game); ++second) game.wait(1);
    game.press(playtest::kRoundUpContinue);
    game.press("ResumeButtonClicked");
}

// Fulfils the challenge by setting its counters and then ends the match with a winning score. The
// kick-off comes first, so that the match is running when they are set.
void winLevel(Game& game) {
    playtest::kickOff(game);
    const LevelManager::Level& level = CoreLevels::currentLevel();
    // Nine stays one short of the ten injuries with which match_flow_test.cpp sees a match end at
    // once, so finishMatch still decides the end.
    if (level.challengeType == challenges::kBomb) GameStatsScript::totalOpponentDeaths = 9;
    if (level.challengeType == challenges::kTimeLapse) CoreLevels::instance->goals = level.matchGoal;
    // The passes are in place before the goal is scored, so the goal finds the count already
    // fulfilled.
    if (level.challengeType == challenges::kPass) {
        CoreLevels::instance->passPerGoals = level.matchGoal;
        scoreGoal(game);
    }
    // Own goals come first: a level with ownGoals 1 and opponentGoals 2 ends 7-2.
    playtest::finishMatch(game, level.ownGoals + 6, level.opponentGoals);
}

using WorldMap = Journey;

TEST_F(WorldMap, EachOfThe45WinsOpensExactlyTheNextTeamAndSurvivesARestart) {
    int levelsBefore = 0;
    for (const std::string_view continent : kContinents) {
        const auto teams = ControllerScript::teamsOfRegion(continent);
        // One launch for each continent, so the next continent starts from stored progress.
        // `levelsBefore` carries the number of levels won in earlier launches.
        launch([&](Game& game) {
            reachMainMenu(game);
            // Stops at the first failure, since without that win the following teams would stay
            // closed and fail as well.
            for (int number = 1; number <= std::ssize(teams) && !HasFailure(); ++number) {
                SCOPED_TRACE(world_map::teamKey(continent, number));
                startLevel(game, continent, number);
                EXPECT_EQ(ControllerScript::team2Name, teams[number - 1]);
                winLevel(game);
                leaveResult(game);
                // One team is open before any win, hence the + 1: after the third win of the first
                // continent four are open. The 45th win has no next team to open, so the sum of 46
                // is capped.
                EXPECT_EQ(openTeams(), std::min(levelsBefore + number + 1, 45));
            }
        });
        levelsBefore += std::ssize(teams);
    }
}

TEST_F(WorldMap, AFailedChallengeOpensNothingAndTheBotWinsTheFirstLevelOnTheChosenGrass) {
    launch([](Game& game) {
        reachMainMenu(game);
        startLevel(game, "America", 1, 4);
        playtest::finishMatch(game, 0, 1);
        leaveResult(game);
        EXPECT_EQ(openTeams(), 1);
    });
    launch([](Game& game) {
        reachMainMenu(game);
        // Goes straight into the match without touching the grass buttons, so grass 4 can only
        // come from what the previous launch stored.
        playtest::loadMatch(game, GameMode::WORLDMAP, "America", 0);
        EXPECT_EQ(content::grassMaterial()->texture, engine::Resources<engine::Texture>::load(sprites::grass(4)));
    });
    launch([](Game& game) {
        reachMainMenu(game);
        startLevel(game, "America", 1);
        playtest::passIntro(game);
        playtest::setBot(game, playtest::BotStyle::Play);
        // Allows the bot up to 900 seconds. The round-up at half-time is tapped away to go on, but
        // the one after the end is left standing, because leaveResult needs it.
        for (int second = 0; second < 900 && !CoreGame::inGame->hasEnded(); ++second) {
            game.wait(1);
            if (playtest::reachRoundUp(game) && !CoreGame::inGame->hasEnded()) game.tap(playtest::kRoundUpContinue);
        }
        leaveResult(game);
        EXPECT_EQ(openTeams(), 2);
    });
}

TEST_F(WorldMap, ALockedTeamIsSoldForCoinsOrAVideoAndALockedContinentIsNot) {
    launch([](Game& game) {
        GameConstants::updateCoins(60);
        reachMainMenu(game);
        showTeamsOf(game, "Asia");
        // The locked continent answers with a dialog, which must be confirmed before another
        // continent is chosen.
        game.press("AlertDialogManager.okButtonClicked");
        game.press("SelectContinent", "America");

        // Team 7 is selected, but the next team in order is the one sold: America_2 opens for 50
        // of the 60 coins.
        game.press("SelectCountry", "7");
        game.press("unlockButtonClicked");
        EXPECT_EQ(GameConstants::getCoins(), 10);
        EXPECT_TRUE(GameConstants::isItemUnlocked("America_2"));
        EXPECT_TRUE(engine::findByName("3")->findByName("video")) << "the marker has moved on";

        // Ten coins are not enough for a second team, so the same presses end in a dialog and the
        // count stays at 2.
        game.press("SelectCountry", "7");
        game.press("unlockButtonClicked");
        game.press("AlertDialogManager.okButtonClicked");
        EXPECT_EQ(openTeams(), 2);

        game.press("watchVideoButton");
        game.press("AlertDialogManager.okButtonClicked");
        // Lets the video run before it is dismissed. The reward is a third team, with the coins
        // untouched.
        game.wait(6);
        game.press("dismiss");
        game.wait(1);
        EXPECT_EQ(openTeams(), 3);
        EXPECT_EQ(GameConstants::getCoins(), 10);
    });
}

TEST_F(WorldMap, EachTwinMarksTheFurthestOpenContinentsItsOwnWay) {
    launch([](Game& game) {
        reachMainMenu(game);
        // Stored flags with gaps: America, Oceania and Europe open.
        for (const char* continent : {"Oceania", "Europe"}) GameConstants::unlockItem(continent);
        // Returns the names in the order of the screen's own list, which ElementsAre then checks
        // too. The shared screen is looked up at each call, so the same lambda serves the second
        // template.
        const auto marked = [](auto isMarked) {
            std::vector<std::string> names;
            for (const auto& continent : WorldMapScreen::share->continents) {
                if (isMarked(*continent)) names.push_back(continent->name);
            }
            return names;
        };
        engine::open(templates::kWorldMap);
        game.wait(0.6);
        // The small margin above 1 keeps a continent at rest from counting through rounding.
        EXPECT_THAT(marked([](const engine::Object& land) { return land.localScale.x > 1.001f; }),
                    testing::ElementsAre("America", "Oceania", "Europe"))
            << "each open continent that the next one does not follow pulses";

        // Both templates are reached through WorldMapScreen::share, so the first is removed before
        // its twin opens.
        WorldMapScreen::share->object().root().destroy();
        engine::open(templates::kWorldMapTwin);
        game.wait(0.6);
        EXPECT_THAT(marked([](const engine::Object& land) { return land.get<engine::TweenColour>()->isEnabled(); }),
                    testing::ElementsAre("Europe"));
    });
}

using SideMatches = Journey;

// Wins the match and compares the names while the result is still shown, because back in the main
// menu the own team must be Brazil again.
void expectSides(Game& game, std::string_view own, std::string_view opponent) {
    playtest::finishMatch(game, 2, 0);
    game.press(playtest::kRoundUpContinue);
    game.waitForButton("ResumeButtonClicked");
    EXPECT_EQ(ControllerScript::team1Name, own);
    EXPECT_EQ(ControllerScript::team2Name, opponent);
    game.press("ResumeButtonClicked");
    waitForMainMenu(game);
    EXPECT_EQ(ControllerScript::team1Name, "Brazil");
}

TEST_F(SideMatches, AFriendlyIsBetweenTwoDifferentChosenSidesAndLeavesTheOwnTeamAlone) {
    launch([](Game& game) {
        reachMainMenu(game);
        // Several classes have an OnClick handler, so the class name in front picks the one meant.
        game.press("FriendlyMatch.OnClick");
        game.press("OnClickUp.OnClick", "Local");
        EXPECT_EQ(FriendlyMatch::kLocal.get(), "Germany") << "the visitors' own side is passed over";
        game.press("OnClickUp.OnClick", "Visit");
        game.press("PlayMatchHUD.OnClick");
        expectSides(game, "Germany", "France");
    });
}

TEST_F(SideMatches, TheMapScenePlaysThePickedCountryInItsOwnModeEvenAfterTraining) {
    launch([](Game& game) {
        reachMainMenu(game);
        game.press("loadMapScene");
        game.press("MapSelectionMenu.mapButtonClicked", "0");
        // Brazil is the own team here, so it must not be offered as an opponent.
        EXPECT_FALSE(showsText("BRA"));
        // Puts the mode where a training would have left it. Picking a country has to replace it.
        GameModeManager::mode = GameMode::TRAINING;
        game.press("CountrySelectionButtonListener.OnClick", "MEX");
        EXPECT_EQ(GameModeManager::mode, GameMode::MAP);
        expectSides(game, "Brazil", "MEX");
    });
}

TEST_F(SideMatches, MapProgressKeepsTheBestStarsUntilItIsCleared) {
    launch([](Game&) {
        LevelSelectionManager::unlockAllItems();
        // Unlocking everything has already given three stars, so storing two must change nothing.
        LevelSelectionManager::setStarsForCountry("BRA", 2);
        EXPECT_EQ(LevelSelectionManager::getStarsForCountry("BRA"), 3);
        EXPECT_EQ(LevelSelectionManager::highestUnlockedCountryForMap(5), 12);
        LevelSelectionManager::instance().resetLevelData();
        // Adds two values to check both at once: the sum is 0 when stars and map are both back at
        // 0.
        EXPECT_EQ(LevelSelectionManager::getStarsForCountry("BRA") + LevelSelectionManager::highestUnlockedMap(), 0);
    });
}

TEST(TeamColours, AnUnsoundDocumentGivesNoneSoTheKitStays) {
    // Varies just the two places that the cases below need, the red value and the content of the
    // players element.
    const auto document = [](std::string_view red, std::string_view players) {
        return fmt::format(
            R"(<?xml version="1.0"?><t><colors><c red="{}" green="0" blue="127.5"/></colors><players>{}</players></t>)",
            red, players);
    };
    // Channels are scaled from 0..255 to 0..1, fractions included: 127.5 becomes 0.5.
    EXPECT_THAT(parseTeamColours(document("255", "<p/>")), testing::ElementsAre(engine::Colour{1, 0, 0.5f}));
    // In turn: no players, a channel that is no number, one above 255, an unclosed element and an
    // empty text. One fault discards the whole document, so no partial list of colours comes back.
    for (const std::string& unsound :
         {document("255", ""), document("red", "<p/>"), document("256", "<p/>"), document("1", "<p>"), std::string()}) {
        EXPECT_TRUE(parseTeamColours(unsound).empty()) << unsound;
    }
    EXPECT_TRUE(loadTeamColours("Atlantis").empty());
}

}  // namespace
