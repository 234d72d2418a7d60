#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "state/competition_records.h"
#include "state/team_management.h"

// A list of `TeamManagement`, `leaguaeTeam` or `tournamentTeam` records as one file of the data folder.

template <class T>
void saveListFile(std::string_view fileName, const std::vector<T>& list);

/// Nothing if the file is missing. One that is damaged, or has a length that `isLengthValid` rejects, is set aside and
/// counts as missing.
template <class T>
std::optional<std::vector<T>> loadListFile(std::string_view fileName,
                                           const std::function<bool(std::size_t)>& isLengthValid);
