#pragma once

#include <array>
#include <string>

#include "engine/scene/behaviour.h"
#include "squad/line_up/player_card.h"
#include "squad/line_up/player_list_storage.h"
#include "squad/wc_tournament.h"
#include "state/game_constants.h"

/// The line-up screen, where the squad is loaded, saved and tired. It shares its object with `SubstitutePlayersList`
/// and `PlayerSkillsManager`, which drive its other two panels and must be added after it.
class PlayerLineUpManager : public engine::Behaviour {
public:
    /// Roster positions below `teamLimit` are the line-up; the rest are the substitutes.
    static constexpr int teamLimit = GameConstants::availablePlayersInLineUp;
    static constexpr int totalPlayersLimit = PlayerListStorage::kSquadSize;
    /// The roster position of the line-up card that was tapped last.
    static inline int playerToSubstitute = 0;

    /// The panels: line-up, substitutes and skill card.
    engine::Handle<engine::Object> lineUpManager, PlayerSwapManager, PlayerSkillManager;
    /// The manager's pop-up.
    engine::Handle<engine::Object> TeamManager;
    engine::Handle<engine::Image> AverageTeamSkills;
    engine::Handle<engine::Label> averageLabel, managerAdvice;
    std::array<LineUpCard, teamLimit> players;
    /// The member to be replaced, as each of the other two panels shows him.
    std::array<LineUpCard, 2> outgoing;
    /// The squad as of the last refresh, which is what all three panels show.
    wcTournament tournament1;

    void OnGameRefresh();
    void teamLineUp();
    /// Reads the squad from its file, or draws up the first one.
    void loadPlayerList();
    /// Shows one of the three panels and hides the others.
    void showPanel(engine::Object& panel);

    /// The card's object is named after its roster position.
    void selectedSubPlayer(engine::Object& playerName);
    void BackButtonClicked();
    void ResponseToTeamManager();

private:
    void onCreate() override;
    void DowngradeTiredPack();
    engine::Routine upgradedPlayerValues();
    void leave();

    std::array<std::string, totalPlayersLimit> playerListTeamArray, playerListTeamNumArray;
};
