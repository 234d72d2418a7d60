/*
 * Routes each competition button one of two ways: an unlocked competition opens at once, a locked
 * one brings up the entry fee dialog with one of this screen's methods as its confirm handler.
 * That method calls payOrOfferCoins with the fee and an unlock callback, and opens the competition
 * only if the call returns true. Opening sets the game mode, opens the competition's screen and
 * closes this one.
 */
#include "shell/competition_entry.h"

#include "career/game_mode_manager.h"
#include "engine/scene/scene.h"
#include "shell/instantiate_menu_manager.h"
#include "shell/match_fee_dialog_listener.h"
#include "shell/menu_manager.h"
#include "shell/purchases.h"
#include "state/game_constants.h"
#include "state/template_paths.h"

using enum GameModeManager::GameMode;

void CompetitionEntry::KnockOutButtonClicked() {
    if (GameConstants::isKO_Unlocked() == 1) return openKnockout();
    offerEntryFee(GameConstants::suddenDeathTournamentEntryFees, GameConstants::coinsToWinSuddenDeathTournament,
                  fmt::format("x    {}", GameConstants::totalCoinEarnKOMatchWin),
                  &CompetitionEntry::KOUnlockMethodCalled);
}

void CompetitionEntry::ChampionShipButtonClicked() {
    if (GameConstants::isWC_Unlocked() == 1) return openWorldCup();
    offerEntryFee(GameConstants::wcTournamentEntryFees, GameConstants::coinsToWinCup,
                  fmt::format("x    {}", GameConstants::totalCoinEarnWCMatchWin),
                  &CompetitionEntry::wcUnlockMethodCalled);
}

void CompetitionEntry::LeaguaeButtonClicked() {
    if (GameConstants::isLeaguae_Unlocked() == 1) return openLeague();
    offerEntryFee(GameConstants::leaguaeEntryFees, GameConstants::coinsToWinLeaguae, "100",
                  &CompetitionEntry::LeaguaeOUnlockMethodCalled);
}

void CompetitionEntry::KOUnlockMethodCalled() {
    // On false the knockout does not open, and this method leaves the screen as it is.
    if (payOrOfferCoins(GameConstants::suddenDeathTournamentEntryFees, [] { GameConstants::koUnlock(1); }))
        openKnockout();
}

void CompetitionEntry::wcUnlockMethodCalled() {
    if (payOrOfferCoins(GameConstants::wcTournamentEntryFees, [] { GameConstants::wcUnlock(1); })) openWorldCup();
}

void CompetitionEntry::LeaguaeOUnlockMethodCalled() {
    if (payOrOfferCoins(GameConstants::leaguaeEntryFees, [] { GameConstants::leaguaeUnlock(1); })) openLeague();
}

void CompetitionEntry::openKnockout() {
    // The mode is set first, so that it is already right when the new screen's start-up code runs.
    GameModeManager::mode = SUDDEN_DEATH;
    InstantiateMenuManager::open(&InstantiateMenuManager::suddenDeath);
    close();
}

void CompetitionEntry::openWorldCup() {
    GameModeManager::mode = WORLDCUP;
    // Unlike the other two competitions, the world cup also sets the menu state here.
    MenuManager::state = MenuManager::MenuState::WORLDCUP_MENU;
    engine::open(templates::kWorldCupGroups);
    close();
}

void CompetitionEntry::openLeague() {
    GameModeManager::mode = LEAGUE;
    engine::open(templates::kLeagueTable);
    close();
}

void CompetitionEntry::offerEntryFee(int fee, int prize, std::string rewards, void (CompetitionEntry::*confirmed)()) {
    // The handler is tied to this screen: ConfirmList skips it if the screen is destroyed before
    // OK is pressed, so the screen has to stay open under the dialog.
    MatchFeeDialogListener::AlertDialogConfirmButtonClicked.add(*this, confirmed);
    // The dialog's values are static, so they are overwritten before it opens; nothing is paid at
    // this point.
    MatchFeeDialogListener::descriptionText = std::to_string(fee);
    MatchFeeDialogListener::winningPrizeValue = std::to_string(prize);
    MatchFeeDialogListener::rewardValue = std::move(rewards);
    MatchFeeDialogListener::enableCloseButton = true;
    InstantiateMenuManager::open(&InstantiateMenuManager::entryFee);
}
