/*
 * Credits a finished league match as the screen opens: it pays the reward, enters the matchday,
 * shows the own place and counts the match. While matches remain the league is saved and the
 * buttons lead on. After the last one the winner is settled first and the league reset afterwards,
 * since the verdict is read from the table.
 */
#include "career/league/league_match_end_menu_manager.h"

#include "career/competitions/prize.h"
#include "career/competitions/standings.h"
#include "career/league/league.h"
#include "career/progress/achievement_manager.h"
#include "engine/clock.h"
#include "engine/storage/files.h"
#include "shell/alert_dialog_manager.h"
#include "shell/menu_manager.h"

using enum MenuManager::MenuState;

void LeaguaeMatchEndMenuManager::onStart() {
    const auto [ownGoals, opponentGoals] = finalScore();
    showResult(ownGoals, opponentGoals);
    // Replaces the spaced score that `showResult` has just written: "2-1" instead of "2 - 1".
    goalLabel->setLiteral(fmt::format("{}-{}", ownGoals, opponentGoals));

    const engine::SaveTransaction together;
    // The table must be loaded before the matchday can be entered into it.
    league::loadleaguaeTeams();
    using enum GameConstants::Winner;
    payReward(GameConstants::winner == PLAYER ? GameConstants::coinsEarnLeaguaeMatchWin
              : GameConstants::winner == DRAW ? GameConstants::coinsEarnLeaguaeMatchDraw
                                              : GameConstants::coinsEarnLeaguaeMatchLose);
    league::recordMatchday();
    // Needs the sorted table, because the place is worked out from the row's position.
    showOwnRow();

    // The match is counted only after `recordMatchday`, which draws the other results by the old
    // number. With nine matches, the count going from 7 to 8 saves and returns, and from 8 to 9
    // ends the league.
    if (++GameConstants::leaguaeMatchNumber < GameConstants::leaguaeTotalMatches) {
        GameConstants::SaveleaguaeStaticVariablesValue();
        return;
    }
    FindWinner();
    // No match follows, so the way to the next one is removed.
    nextMatchButton->destroy();
    GameConstants::leaguaeQuitAndResetStaticVariables();
    engine::prefs::save();
}

void LeaguaeMatchEndMenuManager::showOwnRow() {
    const auto& table = GameConstants::leaguaePlayingTeams;
    const auto own = std::ranges::find_if(table, standings::isOwn<leaguaeTeam>);
    ownRow.show(*own);
    // The leader is in the last row, so the distance to the end is the place: row index 9 of ten
    // gives 1, and index 0 gives 10.
    placeLabel->setNumber(static_cast<int>(table.end() - own));
}

void LeaguaeMatchEndMenuManager::FindWinner() {
    if (!league::isOwnTeamOnTop()) return MenuManager::returnHome();

    constexpr auto kAchievement = AchievementManager::AchievementNames::WINLEAGUAE;
    // `UnlockAchievement` raises the player level on each call, so a second league win must not
    // reach it.
    if (!AchievementManager::IsAchievementUnlock(kAchievement)) AchievementManager::UnlockAchievement(kAchievement);
    // Only marks the prize; its coins are paid by the final dialog when that opens.
    kLeaguePrize.setDue(true);
    // The victory scene chooses its dialog by the menu state.
    MenuManager::state = LEAGUAE_MENU;
    ControllerScript::LoadVictoryMenuScene();
}

void LeaguaeMatchEndMenuManager::nextMatchButtonClicked() {
    GameConstants::SaveleaguaeStaticVariablesValue();
    QuitMatchButtonClicked();
}

void LeaguaeMatchEndMenuManager::QuitMatchButtonClicked() {
    MenuManager::returnTo(LEAGUAE_MENU);
}

void LeaguaeMatchEndMenuManager::restartButtonClicked() {
    engine::setTimeScale(1);
    static_assert(GameConstants::coinsToRestartKnockoutMatch == 100, "the text names the price");
    AlertDialogManager::show("100 coins will be deduct ");
}

void LeaguaeMatchEndMenuManager::AlertDialogConfirmButtonClicked() {
    GameConstants::SaveleaguaeStaticVariablesValue();
    MenuManager::returnHome();
}

void LeaguaeMatchEndMenuManager::AlertDialogCancelButtonClicked() {
    GameConstants::leaguaeQuitAndResetStaticVariables();
    MenuManager::returnHome();
}
