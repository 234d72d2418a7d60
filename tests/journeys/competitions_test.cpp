/*
 * Plays whole competitions from the entry fee to the final prize and compares the coins and tables
 * at the end. Each Campaign gives the match results, the steps after the last match and the coins
 * to expect. The test plays it once in a single launch and once with a new launch for each match,
 * in separate data folders. A diary of opponents and tables, kept among the saves, must come out
 * the same both times.
 */
#include "support/competitions.h"

#include <gmock/gmock.h>

#include <fstream>

#include "career/progress/achievement_manager.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "playtest/match_control.h"
#include "state/controller_script.h"
#include "state/game_constants.h"
#include "state/scene_names.h"
#include "support/menus.h"

namespace {

constexpr int kStartingCoins = 500;
constexpr int kChelsea = 1;

void playToEndScreen(Game& game, int own, int opponent) {
    playtest::finishMatch(game, own, opponent);
    game.tap(playtest::kRoundUpContinue);
}

/// A crash now would lose nothing.
void expectPreferencesStored() {
    const auto stored = engine::readFile(engine::dataFile("preferences.json"));
    // If this save leaves the file as it was, the values in memory had been stored already.
    engine::prefs::save();
    EXPECT_EQ(engine::readFile(engine::dataFile("preferences.json")), stored);
}

void leaveEndScreen(Game& game) {
    game.press(playtest::findButton("nextMatchButtonClicked") ? "nextMatchButtonClicked" : "QuitMatchButtonClicked");
}

/// One competition from its entry to its end.
struct Campaign {
    std::string name;
    std::string_view button;
    /// A letter for each match: won, drawn, lost, or "R" for lost and then won in a paid replay.
    std::string_view results;
    /// From the last end screen to the main menu.
    void (*finish)(Game&);
    // Net change over the campaign, with the entry fee and paid replays taken off.
    int coinsGained;
};

// The name becomes part of the test's name, so it must be unique and consist of letters, digits or
// underscores.
void PrintTo(const Campaign& campaign, std::ostream* out) {
    *out << campaign.name;
}

void takeLeaguePrize(Game& game) {
    game.waitForScene(scenes::kVictory);
    game.press("leaguageFinalDialogueListener.okButtonClicked");
    EXPECT_TRUE(AchievementManager::IsAchievementUnlock(AchievementManager::AchievementNames::WINLEAGUAE));
    EXPECT_EQ(AchievementManager::getPlayerLevel(), 2);
}

void lookAtDecidedCupAndReset(Game& game) {
    game.press("wcKnockOutStage.backBtn");
    game.press("wcGroupStage.backButtonClicked");
    game.press("AlertDialogManager.okButtonClicked");
}

void takeCup(Game& game) {
    // A cup that is won offers no replay.
    EXPECT_FALSE(playtest::findButton("restartButtonClicked"));
    leaveEndScreen(game);
    game.waitForScene(scenes::kVictory);
    game.press("wcFinalDialogue.okButtonClicked");
    game.press("PlayerCelebrationMenuListener.backButtonClicked");
    lookAtDecidedCupAndReset(game);
}

void takeConsolationPrize(Game& game) {
    leaveEndScreen(game);
    game.press("wcFinalDialogue.okButtonClicked");
    lookAtDecidedCupAndReset(game);
}

void acceptElimination(Game& game) {
    leaveEndScreen(game);
    game.press("nextButtonClicked");
    game.press("wcLossMenuListener.okButtonClicked");
}

void takeKnockoutPrize(Game& game) {
    leaveEndScreen(game);
    game.waitForScene(scenes::kVictory);
    game.press("koFinalDialogueListener.okButtonClicked");
    game.press("PlayerCelebrationMenuListener.backButtonClicked");
}

void resetLostKnockout(Game& game) {
    leaveEndScreen(game);
    game.press("nextButtonClicked");
    game.press("AlertDialogManager.okButtonClicked");
}

// In WorldCupWon the entry costs 150, the four wins, two of them replays, bring 10 each, the
// replays cost 100 each and the cup pays 300: 10 coins fewer than at the start. A draw pays 5 in
// the league and nothing in the cups, and in a knockout round it eliminates like a defeat, as the
// final D of "WWWD" and "WRD" does.
const Campaign kCampaigns[] = {
    {"LeagueWon", kLeagueButton, "WWWWDWWWW", takeLeaguePrize, 8 * 150 + 5 + 200},
    {"LeagueLost", kLeagueButton, "LWLDLLLLL", [](Game&) {}, 150 + 5},
    {"WorldCupWon", kWorldCupButton, "WDRWR", takeCup, -150 + 4 * 10 - 2 * 100 + 300},
    {"WorldCupLostInTheFinal", kWorldCupButton, "WWWWL", takeConsolationPrize, -150 + 4 * 10 + 100},
    {"WorldCupLostInTheSemiFinal", kWorldCupButton, "WWWD", acceptElimination, -150 + 3 * 10},
    {"WorldCupLeftInTheGroup", kWorldCupButton, "LLL", acceptElimination, -150},
    {"KnockoutWon", kKnockoutButton, "WWWWWWWW", takeKnockoutPrize, -100 + 8 * 20 + 100},
    {"KnockoutLostAfterAPaidReplay", kKnockoutButton, "WRD", resetLostKnockout, -100 + 2 * 20 - 100},
};

class Competitions : public Journey, public testing::WithParamInterface<Campaign> {
protected:
    void enter(Game& game, bool firstTime) {
        // Given once, as a second grant would spoil the total that outcome() checks.
        if (firstTime) GameConstants::updateCoins(kStartingCoins);
        reachMainMenu(game, "League", kChelsea);
        enterCompetition(game, GetParam().button);
    }

    /// Plays up to the end screen and adds the opponent and the tables to the diary.
    void playMatch(Game& game, char result) {
        goToVersusScreen(game);
        // Copied before the match starts, so that a replay can be checked to face the same
        // opponent.
        const std::string opponent = ControllerScript::team2Name;
        startMatch(game);
        // A loss by 0-1 comes first, then the paid replay, which ends 2-1 like a plain win.
        if (result == 'R') {
            playToEndScreen(game, 0, 1);
            game.press("restartButtonClicked");
            game.press("AlertDialogManager.okButtonClicked");
            game.waitForScene(scenes::kMatch);
        }
        playToEndScreen(game, result == 'L' ? 0 : result == 'D' ? 1 : 2, 1);
        expectPreferencesStored();
        EXPECT_EQ(ControllerScript::team2Name, opponent);
        EXPECT_NE(opponent, ControllerScript::team1Name);
        // Appends, since in the run with many launches each one adds its own match.
        std::ofstream(engine::dataFile("diary"), std::ios::app) << "against " << opponent << "\n" << checkedTables();
    }

    void finish(Game& game) {
        GetParam().finish(game);
        waitForMainMenu(game);
    }

    /// Checks what a further launch finds stored, and gives the diary.
    std::string outcome() {
        launch([](Game&) {
            EXPECT_EQ(GameConstants::getCoins(), kStartingCoins + GetParam().coinsGained);
            // Loads the stored tables before checkedTables() looks; a finished competition must
            // have left none.
            GameConstants::LoadleaguaeStaticVariablesValue();
            GameConstants::wcLoadtournamentStaticVariablesValue();
            EXPECT_EQ(checkedTables(), "");
            EXPECT_EQ(GameConstants::isKO_Unlocked(), 0);
        });
        return engine::readFile(setup.dataFolder / "diary").value_or("");
    }
};

TEST_P(Competitions, RunFromFeeToEndTheSameWhetherOrNotTheGameIsClosedOnEveryEndScreen) {
    const std::string_view results = GetParam().results;
    launch([&](Game& game) {
        enter(game, true);
        for (std::size_t match = 0; match < results.size(); ++match) {
            if (match > 0) leaveEndScreen(game);
            playMatch(game, results[match]);
        }
        finish(game);
    });
    const std::string inOneSitting = outcome();

    const ScratchFolder second;
    // A folder of its own keeps the first run's saves out of the second.
    setup.dataFolder = second.path();
    for (std::size_t match = 0; match < results.size(); ++match) {
        launch([&](Game& game) {
            // From the second launch on, entering again must carry on where the last one was
            // closed.
            enter(game, match == 0);
            playMatch(game, results[match]);
            if (match + 1 == results.size()) finish(game);
        });
    }
    EXPECT_EQ(outcome(), inOneSitting);
    // Two empty diaries would be equal as well, so this makes sure something was written.
    EXPECT_THAT(inOneSitting, testing::StartsWith("against "));
}

INSTANTIATE_TEST_SUITE_P(, Competitions, testing::ValuesIn(kCampaigns), testing::PrintToStringParamName());

}  // namespace
