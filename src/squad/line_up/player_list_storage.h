#pragma once

#include <vector>

#include "state/team_management.h"

/// Keeps the squad, `GameConstants::teamPlayerList`, in its file.
class PlayerListStorage {
public:
    /// The line-up, followed by the substitutes.
    static constexpr int kSquadSize = 15;

    static void plistSave(const std::vector<TeamManagement>& playerList);
    /// Changes nothing when there is no file. One that holds no whole squad is set aside and counts as missing.
    static void plistLoad();
};
