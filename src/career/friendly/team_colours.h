#pragma once

#include <string_view>
#include <vector>

#include "engine/colour.h"

/// The colours that a team's XML document lists; none if it is malformed or lists no players to wear them.
std::vector<engine::Colour> parseTeamColours(std::string_view document);
/// From the document that ships for that team; none if there is none.
std::vector<engine::Colour> loadTeamColours(std::string_view team);
