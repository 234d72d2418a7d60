/*
 * Fills the table's rows from the loaded league, previews the next opponent and opens the prize
 * dialog if a prize is due. The next button hands the opponent to the versus scene, while the back
 * button leads to the career hub.
 */
#include "career/league/league_levels_menu_manager.h"

#include "career/competitions/prize.h"
#include "career/competitions/standings.h"
#include "engine/scene/scene.h"
#include "shell/menu_manager.h"

void LeaguaeLevelsMenuManager::onStart() {
    league::loadleaguaeTeams();
    matchTitleLabel->setNumber(GameConstants::leaguaeMatchNumber);

    auto& table = GameConstants::leaguaePlayingTeams;
    for (int i = 0; i < league::kTeams; ++i) {
        const StandingsRow& row = leaguaeTeamsRankingArray[i];
        row.show(table[i]);
        // The player's own club name replaces the team name on screen only; the table keeps the
        // team name that lookups rely on.
        if (GameConstants::hasClubName() && standings::isOwn(table[i]))
            row.name->setLiteral(GameConstants::getClubName());
    }
    standings::markAsPlaying(table, GameConstants::leaguaeMatchNumber);

    const leaguaeTeam* opponent = league::nextOpponent();
    // An empty name stands for no opponent left.
    nextMatch.show(opponent ? opponent->name : "");
    kLeaguePrize.openDialogIfDue();
}

void LeaguaeLevelsMenuManager::nextButtonClicked() {
    // Once the last match is counted there is nothing to open, so the league is only saved.
    if (GameConstants::leaguaeMatchNumber == GameConstants::leaguaeTotalMatches) {
        GameConstants::SaveleaguaeStaticVariablesValue();
        return;
    }
    // With no club left to meet, the earlier choice stays.
    if (const leaguaeTeam* opponent = league::nextOpponent()) GameConstants::leaguaeOppenentTeam = opponent->name;
    standings::chooseOpponent(GameConstants::leaguaeOppenentTeam);
    MenuManager::state = MenuManager::MenuState::VERSUS_MENU;
    engine::open(templates::kVersus3d);
    object().root().destroy();
}

void LeaguaeLevelsMenuManager::backButtonClicked() {
    MenuManager::state = MenuManager::MenuState::CAREER_MENU;
    engine::open(templates::kCareerHub);
    object().root().destroy();
}
