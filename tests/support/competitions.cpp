/*
 * Leads a test into a competition and on to its next match, and turns the competition tables into
 * text while checking their sums. The navigation presses whatever button the current screen
 * offers, so one function serves every competition. The tables are read from the game's static
 * variables, so checkedTables must be called inside the launch.
 */
#include "support/competitions.h"

#include <set>
#include <span>

#include "state/controller_script.h"
#include "state/game_constants.h"

namespace {

template <class Team>
std::string checked(std::span<const Team> table, int matchdays) {
    std::string text;
    std::set<std::string> names;
    int points = 0;
    for (const Team& team : table) {
        EXPECT_EQ(team.pointss, 2 * team.win + team.draw) << team.name;
        EXPECT_EQ(team.win + team.draw + team.lose, matchdays) << team.name;
        EXPECT_TRUE(names.insert(team.name).second) << team.name;
        points += team.pointss;
        text += fmt::format("{} {}-{}-{} {}\n", team.name, team.win, team.draw, team.lose, team.alreadyPlayedWithHost);
    }
    // A win gives 2 points and a draw 1 to each side, so a match hands out 2 in all. Ten teams
    // play five matches a matchday, which makes 10 points, or 20 after two matchdays.
    EXPECT_EQ(points, std::ssize(table) * matchdays);
    return text;
}

}  // namespace

void enterCompetition(Game& game, std::string_view button) {
    game.press(button);
    if (playtest::findButton("MatchFeeDialogListener.okButtonClicked")) game.press("okButtonClicked");
    game.waitForButton("nextButtonClicked");
}

void goToVersusScreen(Game& game) {
    // The longest way leads from the groups through a notice and the bracket.
    constexpr int kMostSteps = 4;
    game.waitForButton("nextButtonClicked");
    // Each step taps at most one button, the first that is found, with a notice dealt with before
    // the screen behind it.
    for (int step = 0; step < kMostSteps && !playtest::findButton("startMatchButtonClicked"); ++step) {
        game.expectTextsFit();
        for (const char* handler : {"AlertDialogManager.okButtonClicked", "nextButtonClicked", "continueToMatch"}) {
            if (!playtest::findButton(handler)) continue;
            game.tap(handler);
            break;
        }
        game.wait(0.7);
    }
    // If the steps were not enough, this wait ends the test with a list of the buttons that were
    // there.
    game.waitForButton("startMatchButtonClicked");
}

std::string checkedTables() {
    std::string text = checked<leaguaeTeam>(GameConstants::leaguaePlayingTeams, GameConstants::leaguaeMatchNumber);
    const std::span<const tournamentTeam> cup = GameConstants::wcPlayingTeams;
    // Taking the first or last four of an empty span is undefined, so a cup that has not begun
    // must return here.
    if (cup.empty()) return text;
    return text + checked(cup.first(4), GameConstants::wcMatchNumber) +
           checked(cup.last(4), GameConstants::wcMatchNumber);
}
