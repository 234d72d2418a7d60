#pragma once

#include <array>
#include <string>
#include <string_view>

namespace world_map {

/// In the order in which they open.
inline constexpr std::array<std::string_view, 5> kContinents{"America", "Africa", "Oceania", "Asia", "Europe"};

/// The unlock item of a continent's team, counted from 1. That of the continent itself is its name.
inline std::string teamKey(std::string_view continent, int teamNumber) {
    return std::string(continent) + "_" + std::to_string(teamNumber);
}

}  // namespace world_map
