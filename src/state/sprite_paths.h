#pragma once

#include <string>
#include <string_view>

/// The paths of the texture resources that the game asks for by name or number.
namespace sprites {

/// The flag of a country or the crest of a club, by team name or code.
inline std::string flag(std::string_view team) {
    return "Flags/" + std::string(team);
}

/// Kits 1 to 12.
inline std::string kit(int number) {
    return "Uniforms/Uniform_" + std::to_string(number);
}

/// Grass textures 1 to 6.
inline std::string grass(int number) {
    return "Grass/ground" + std::to_string(number);
}

inline std::string icon(std::string_view name) {
    return "Icons/" + std::string(name);
}

}  // namespace sprites
