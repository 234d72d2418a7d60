#pragma once

#include <string>

#include "match/core_game.h"

/// A child of a position set: where the player with its index stands, and in what role.
struct PositionMarker : engine::Component {
    explicit PositionMarker(Player::TypePlayer role) : type(role) {}

    Player::TypePlayer type;
};

/// Where the position sets are found. `ownEnd` is the end that the own team defends in the first half.
namespace position_sets {

inline std::string homePath(CoreGame::player_config formation, bool ownEnd) {
    return "GroundPositions/Set" + std::to_string(static_cast<int>(formation) + 1) +
           (ownEnd ? "PlayerTeamPositions" : "OppnentTeamPositions");
}

inline std::string kickOffPath(bool ownEnd) {
    return ownEnd ? "GroundPositions/KickOffPlayerTeamPositions" : "GroundPositions/KickOffOppnentTeamPositions";
}

}  // namespace position_sets
