/*
 * Shows the lifetime match, challenge, goal and pass figures, and animates a win-rate bar beside
 * them. The figures are written once at the start, and a coroutine then raises the bar one step a
 * frame until it reaches the share of matches won. Leaving the screen opens the main menu and
 * destroys this one.
 */
#include "career/progress/player_achievements_menu.h"

#include "shell/alert_dialog_manager.h"
#include "shell/instantiate_menu_manager.h"
#include "shell/menu_manager.h"
#include "state/controller_script.h"
#include "state/game_constants.h"

namespace {

/// The bar takes this many frames from empty to full.
constexpr long long kBarSteps = 200;

}  // namespace

void PlayerAchievementsMenu::onStart() {
    const int played = GameConstants::totalNumberOfMatchesPlayed();
    // With no match played, the wins are forced to 0 so that raiseBar stops on its first step
    // instead of filling the bar.
    const int won = played > 0 ? GameConstants::totalNumberOfMatchesWon() : 0;
    totalMatchesWonLabel->setNumber(won);
    totalMatchesPlayedLabel->setNumber(played);
    challengesLabel->setLiteral(
        fmt::format("{}/{}", GameConstants::getTotalWinsChallenges(), GameConstants::getTotalPlayedChallenges()));
    totalGoalsLabel->setNumber(GameConstants::totalNumberOfGoals());
    totalPassLabel->setNumber(GameConstants::totalNumberOfPasses());
    run(raiseBar(won, played));
}

engine::Routine PlayerAchievementsMenu::raiseBar(int won, int played) {
    const bool isSoundEnabled = ControllerScript::isSoundOn();
    const auto speaker = object().get<engine::AudioSource>();
    for (long long step = 0;; ++step) {
        progressSlider->fillAmount = static_cast<float>(step) / kBarSteps;
        const std::string percentage = fmt::format("{}%", step * 100 / kBarSteps);
        percentageSliderLabel->setLiteral(percentage);
        winRateLabel->setLiteral(percentage);
        // Cross-multiplied to compare step / kBarSteps with won / played without dividing, so
        // played may be 0. With 3 wins in 8 matches it stops at step 75, as 75 * 8 = 600 = 3 *
        // 200, and the labels read 37%.
        if (step == kBarSteps || step * played >= won * kBarSteps) break;
        if (isSoundEnabled) speaker->playOneShot(progressIncreaseSound);
        co_await engine::nextFrame();
    }
    speaker->remove();
}

void PlayerAchievementsMenu::backButtonClicked() {
    MenuManager::state = MenuManager::MenuState::MAIN_MENU;
    InstantiateMenuManager::open(&InstantiateMenuManager::mainMenu);
    object().root().destroy();
}

void PlayerAchievementsMenu::progressBarHelpButton() {
    AlertDialogManager::show(
        "Progress tracker lets you find out your over all progress. * 1 Star rewarded when your win percentage is 30%. "
        "** 2 Stars are rewarded for 50%.  *** 3 Stars for 100%");
}
