/*
 * Fills the substitutes' cards and opens the skill card of the one tapped. It reloads the roster
 * but draws from the line-up's `tournament1`, so the line-up must have been refreshed first.
 */
#include "squad/line_up/substitute_players_list.h"

#include "squad/line_up/player_skills_manager.h"

void SubstitutePlayersList::OnGameRefresh() {
    auto& lineUp = *object().get<PlayerLineUpManager>();
    lineUp.teamLineUp();
    lineUp.loadPlayerList();
    GameConstants::loadMySelectedTeam();
    for (int card = 0; card < std::ssize(subPlayers); ++card) {
        const int position = PlayerLineUpManager::teamLimit + card;
        subPlayers[card].show(lineUp.tournament1.listPlayers.at(position));
        priceTags.at(card)->setActive(!PlayerSkillsManager::isUnlocked(position));
    }
}

void SubstitutePlayersList::selectedSubPlayer(engine::Object& playerName) {
    // Has to be set before `SetupValues`, which reads it to find the player.
    subPlayerClicked = std::stoi(playerName.name);
    auto& lineUp = *object().get<PlayerLineUpManager>();
    lineUp.showPanel(*lineUp.PlayerSkillManager);
    object().get<PlayerSkillsManager>()->SetupValues();
}
