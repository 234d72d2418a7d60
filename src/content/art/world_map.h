#pragma once

#include <string>
#include <string_view>

#include "engine/geometry.h"

namespace content::world_map_art {

/// The whole map, in canvas units.
inline constexpr engine::Vec2 kSize{1180, 510};

engine::Vec2 project(float longitude, float latitude);

/// The picture of one of the five continents, and the part of the map that it covers.
inline std::string landPicture(std::string_view continent) {
    return "WorldMap/" + std::string(continent);
}
engine::Rect landBounds(std::string_view continent);

/// Waves and meridians, to stretch behind the land.
inline constexpr std::string_view kSeaPicture = "WorldMap/Sea";

}  // namespace content::world_map_art
