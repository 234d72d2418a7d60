/*
 * Fills the career hub when it starts. For each competition the stored values are loaded into the
 * statics of `GameConstants` first, and the bars and counts are then drawn from those statics.
 * Widgets of competitions that are still locked are hidden at the end.
 */
#include "career/competitions/career_menu_listener.h"

#include <algorithm>

#include "shell/instantiate_menu_manager.h"
#include "shell/menu_manager.h"
#include "state/game_constants.h"

namespace {

/// Three in the group, the semi-final and the final.
constexpr int kWorldCupMatches = 5;

void fillBar(engine::Image& bar, float done, int total) {
    // `done` is a float, so 2 of 5 gives 0.4 rather than 0. The clamp keeps the bar within its
    // range if the stored count exceeds the total.
    bar.fillAmount = std::clamp(done / total, 0.0f, 1.0f);
}

void showProgress(engine::Image& bar, engine::Label& count, int done, int total) {
    fillBar(bar, done, total);
    count.setLiteral(fmt::format("{}/{}", done, total));
}

}  // namespace

void CareerMenuListener::onStart() {
    MenuManager::state = MenuManager::MenuState::CAREER_MENU;

    GameConstants::LoadSuddenDeathTournament();
    // The match number is that of the coming match, so number 3 means 2 played.
    showProgress(*KOMatchProgress, *totalKOteamsLabel, GameConstants::suddenDeathMatchNumber - 1,
                 GameConstants::suddenDeathTotalMatches);

    GameConstants::wcLoadtournamentStaticVariablesValue();
    // Group and knockout matches are counted apart, and their sum is shown without subtracting
    // one.
    const int played = GameConstants::wcMatchNumber + GameConstants::wcknockoutMatch;
    showProgress(*wcMatchprogress, *wcTotalMatchesPlayedLabel, played, kWorldCupMatches);

    GameConstants::LoadleaguaeStaticVariablesValue();
    fillBar(*wcLeaguaeProgress, GameConstants::leaguaeMatchNumber - 1.0f, GameConstants::leaguaeTotalMatches);

    KoProgressWidget->setActive(GameConstants::isKO_Unlocked() == 1);
    WcProgressWidget->setActive(GameConstants::isWC_Unlocked() == 1);
    LeaguaeProgressWidget->setActive(GameConstants::isLeaguae_Unlocked() == 1);
}

void CareerMenuListener::BackButtonClicked() {
    InstantiateMenuManager::open(&InstantiateMenuManager::mainMenu);
    close();
}
