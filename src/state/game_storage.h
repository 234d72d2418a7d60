#pragma once

#include <vector>

#include "state/competition_records.h"

/// The files of the competition tables. A load replaces its list in `GameConstants`; when the file is missing,
/// damaged or of the wrong length it leaves the list alone and answers false.
class GameStorage {
public:
    static void wcSave(const std::vector<tournamentTeam>& wcTeams);
    static void wcS8Save(const std::vector<tournamentTeam>& wcSuper8Teams);
    static void wcS4Save(const std::vector<tournamentTeam>& wcSFTeams);
    static void wcFinalSave(const std::vector<tournamentTeam>& wcFinalTeams);
    static void SaveLeaguae(const std::vector<leaguaeTeam>& leaguaeTeams);

    static bool wcLoad();
    static bool wcS8Load();
    static bool wcSFLoad();
    static bool wcFinalLoad();
    static bool LoadLeaguae();
};

/// A second file for the world cup's group table.
class PlayerData {
public:
    static void savePlayerData(const std::vector<tournamentTeam>& wcTeams);
    static bool loadPlayerData();
};
