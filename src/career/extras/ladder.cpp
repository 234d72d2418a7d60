/*
 * Runs three parts of a ladder: an object kept across scenes that draws opponents one at a time,
 * the table of rounds, and the screen that closes a match. The table and the closing screen read
 * the round from `GameModeManager`, where it counts from 0. The table fills the shared list of
 * opponents when it is empty and then reads it by round; confirming the quit dialog there clears
 * both list and round.
 */
#include "career/extras/ladder.h"

#include <algorithm>

#include "engine/clock.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/scene/scene.h"
#include "engine/ui/tween_components.h"
#include "shell/alert_dialog_manager.h"
#include "shell/menu_manager.h"
#include "state/controller_script.h"
#include "state/game_constants.h"
#include "state/game_stats_script.h"
#include "state/sprite_paths.h"
#include "state/template_paths.h"

namespace {

/// Only the first of the club codes take part.
constexpr int kLadderClubs = 9;
constexpr engine::Vec3 kArrowBob{0, 10, 0};
constexpr std::string_view kQuitConfirmedLine = "onclick Event recieved in button listener";
constexpr std::string_view kClosedLine = "Removed From Listener";

// A reference and not a copy, so these screens follow the counter in `GameModeManager` as it
// changes.
const int& currentRound = GameModeManager::tournamentMatchNumber;

}  // namespace

// An empty handle is logged and still returned, so a caller has to test the result before using
// it.
engine::Handle<TorunametManagerScript> TorunametManagerScript::instance() {
    if (!mInstance) engine::log("Instance is null");
    return mInstance;
}

// The first instance survives scene changes, so a scene that contains this object can bring a
// second one. That one destroys itself before it touches `mInstance` or draws a club, as does an
// instance made while no ladder is on.
void TorunametManagerScript::onCreate() {
    if (mInstance) engine::log("DESTROY");
    if (mInstance || !ControllerScript::isTorunament) return object().destroy();
    mInstance = this;
    engine::log("The ladder begins");
    object().keepAcrossScenes();
    selectRandomTeamsForTournament();
}

// Each call adds one club. It gathers indices instead of names because `team2` must hold the place
// in the list of codes. With nine different codes and the own team among them, eight calls find a
// club and the ninth finds none.
void TorunametManagerScript::selectRandomTeamsForTournament() {
    const auto& codes = ControllerScript::getArrayOfTopInternationalTeams;
    std::vector<int> undrawn;
    for (int i = 0; i < kLadderClubs; ++i) {
        if (codes[i] != ControllerScript::team1Name && std::ranges::count(arrayOfTeams, codes[i]) == 0)
            undrawn.push_back(i);
    }
    // A random pick needs at least one candidate. Leaving here keeps the former `team2` and the
    // list as they were.
    if (undrawn.empty()) return;
    ControllerScript::team2 = engine::randomElement(undrawn);
    arrayOfTeams.emplace_back(codes[ControllerScript::team2]);
    engine::log("{} VS {}", ControllerScript::team1, ControllerScript::team2);
}

void TorunamentLevelsMenuManager::onStart() {
    // The draw has to come before the rows, since `showRow` reads the list with `at`, which throws
    // if a round has no opponent. Drawing only into an empty list keeps the opponents the same
    // when the table is opened again between rounds.
    if (GameModeManager::tornamentPlayingTeams.empty()) GameModeManager::tournamentRandomTeamSelection();
    matchTitleLabel->setText(GameModeManager::tournamentMatchTitle(currentRound));
    engine::scaleFrom(matchTitleLabel->object(), {2, 2, 1}, {.seconds = 0.7f, .ease = engine::Ease::OutBounce});
    for (int round = 0; round < GameModeManager::tournamentTotalMatches; ++round) showRow(round);

    // Unlike the titles, which clamp the round, `at` throws outside 0 to 3, so the table must not
    // be opened with the counter past the final.
    arrowPointingCurrentMatch->setParent(&tournamentTeamContainer.at(currentRound).sprite->object());
    engine::scaleFrom(*arrowPointingCurrentMatch, engine::Vec3{0.5f}, {.seconds = 0.6f, .loop = engine::Loop::Repeat});
}

// Rounds up to the current one are revealed. With `currentRound` at 1, rows 0 and 1 show club and
// skill and lose their covers, while rows 2 and 3 show dashes and keep theirs. The flag is set in
// either case.
void TorunamentLevelsMenuManager::showRow(int round) const {
    const Row& row = tournamentTeamContainer[round];
    const std::string& club = GameModeManager::tornamentPlayingTeams.at(round);
    const bool reached = round <= currentRound;
    row.sprite->setSprite(sprites::flag(club));
    row.round->setText(GameModeManager::tournamentMatchTitle(round));
    row.opponent->setLiteral(reached ? club : "---");
    row.skill->setLiteral(reached ? GameModeManager::tournamentTeamsSkillLevelPercentage(round) : "---");
    if (reached) row.cover->destroy();
}

void TorunamentLevelsMenuManager::onDestroy() {
    engine::writeLogLine(kClosedLine);
}

void TorunamentLevelsMenuManager::nextButtonClicked() {
    ControllerScript::team2 = currentRound;
    engine::open(templates::kVersus);
    object().root().destroy();
}

// Nothing of the ladder changes here; the reset waits for `AlertDialogConfirmButtonClicked`, which
// is subscribed before the dialog is shown.
void TorunamentLevelsMenuManager::backButtonClicked() {
    AlertDialogManager::AlertDialogConfirmButtonClicked.add(
        *this, &TorunamentLevelsMenuManager::AlertDialogConfirmButtonClicked);
    AlertDialogManager::show("are you sure you want to quit tournament ?");
}

// Resetting empties the list of opponents, which is what makes the next table draw new ones. The
// root goes last, as it takes this screen with it.
void TorunamentLevelsMenuManager::AlertDialogConfirmButtonClicked() {
    engine::writeLogLine(kQuitConfirmedLine);
    GameModeManager::tournamentQuitAndResetStaticVariables();
    engine::open(templates::kLadderTeamSelect);
    object().root().destroy();
}

void TournamentMatchEndMenuManager::onStart() {
    menuTitleLabel->setText(GameModeManager::tournamentMatchTitle(currentRound));
    engine::log("{} {}", currentRound, GameModeManager::tournamentTotalMatches);
    // Rounds count from 0, so the final of four is round 3, and 3 + 1 equals the total. The button
    // therefore stays after a win in rounds 0 to 2 and is removed after a loss or the final.
    if (isPlayerWonMatch && currentRound + 1 != GameModeManager::tournamentTotalMatches) {
        nextMatchButton->children().front()->add<engine::TweenPosition>(
            kArrowBob, engine::Vec3{}, engine::TweenOptions{.loop = engine::Loop::Repeat});
    } else {
        nextMatchButton->destroy();
    }
    ControllerScript::team2Name = ControllerScript::getTeamNameInt(ControllerScript::team2);
    showResult(GameStatsScript::ownTeamGoals, GameStatsScript::otherTeamGoals);
}

void TournamentMatchEndMenuManager::onDestroy() {
    engine::writeLogLine(kClosedLine);
}

// Neither the round nor `team2` is changed here, so the replay counts for the same round.
void TournamentMatchEndMenuManager::restartButtonClicked() {
    ControllerScript::LoadGamePlayScene();
}

void TournamentMatchEndMenuManager::nextMatchButtonClicked() {
    MenuManager::returnTo(MenuManager::MenuState::VERSUS_MENU);
}

void TournamentMatchEndMenuManager::QuitMatchButtonClicked() {
    // Normal speed is restored before either way out, so neither the menu nor the dialog inherits
    // a changed time scale.
    engine::setTimeScale(1);
    if (GameConstants::suddenDeathMatchNumber + 1 == GameConstants::suddenDeathTotalMatches) return QuitTournament();
    AlertDialogManager::AlertDialogConfirmButtonClicked.add(
        *this, &TournamentMatchEndMenuManager::AlertDialogConfirmButtonClicked);
    AlertDialogManager::show("Are you sure you want to quit Tournament?");
}

void TournamentMatchEndMenuManager::AlertDialogConfirmButtonClicked() {
    engine::writeLogLine(kQuitConfirmedLine);
    QuitTournament();
}

void TournamentMatchEndMenuManager::QuitTournament() {
    GameConstants::SuddenDeathQuitAndResetStaticVariables();
    MenuManager::returnTo(MenuManager::MenuState::MAIN_MENU);
}
