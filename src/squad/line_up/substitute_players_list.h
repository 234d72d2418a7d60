#pragma once

#include "squad/line_up/player_line_up_manager.h"

/// The line-up screen's panel of substitutes.
class SubstitutePlayersList : public engine::Behaviour {
public:
    /// The roster position of the substitute whose skill card was opened last.
    static inline int subPlayerClicked = 0;

    std::array<SubstituteCard, PlayerLineUpManager::totalPlayersLimit - PlayerLineUpManager::teamLimit> subPlayers;
    /// One for each card, shown while its player is locked.
    std::vector<engine::Handle<engine::Object>> priceTags;

    void OnGameRefresh();
    /// The card's object is named after its roster position.
    void selectedSubPlayer(engine::Object& playerName);

private:
    void onCreate() override { OnGameRefresh(); }
};
