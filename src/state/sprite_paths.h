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

/// The picture of a kit's shirt, for menus.
inline std::string shirt(int number) {
    return "Uniforms/Shirt_" + std::to_string(number);
}

/// The kit of one of `kits::kNations`.
inline std::string nationalKit(std::string_view nation) {
    return "Textures/player_" + std::string(nation) + "_texture";
}

inline constexpr std::string_view kOwnKeeperKit = "Uniforms/Keeper_1";
inline constexpr std::string_view kOpponentKeeperKit = "Uniforms/Keeper_2";
inline constexpr std::string_view kRefereeKit = "Uniforms/Referee";
/// A white shirt and socks, to be dyed by the material's colour.
inline constexpr std::string_view kUndyedKit = "Uniforms/Undyed";
inline constexpr std::string_view kDancerKit = "Uniforms/Dancer";

/// Head and shoulders on a clear ground, 4:5, cut off at the bottom edge.
inline constexpr std::string_view kManagerPortrait = "Portraits/Manager";

/// The pictures, from 0, that a menu's changing sprite pops between.
inline constexpr int kDecorationCount = 8;
inline std::string decoration(int index) {
    return "Decorations/" + std::to_string(index);
}
// Switches, and the marker beside the header's name field.
inline constexpr std::string_view kSoundOn = "SoundButton/Btn_ON";
inline constexpr std::string_view kSoundOff = "SoundButton/Btn_OFF";
inline constexpr std::string_view kSwitchOn = "Btn_ON";
inline constexpr std::string_view kSwitchOff = "Btn_OFF";
inline constexpr std::string_view kNameBeingEdited = "Btn11";
inline constexpr std::string_view kNameStored = "Btn_Cross";

/// The condition of a member of the line-up.
inline constexpr std::string_view kTired = "alert";
inline constexpr std::string_view kFit = "battery";

/// Grass textures 1 to 6.
inline std::string grass(int number) {
    return "Grass/ground" + std::to_string(number);
}

/// A row of three stars, 0 to 3 of them lit.
inline std::string rating(int stars) {
    return std::to_string(stars) + "_star";
}

inline constexpr int kBackgroundSets = 5;

/// Sets 1 to 5: the horizon behind the stands, and the ground around the grass that goes with it.
inline std::string background(int set) {
    return "Textures/" + std::to_string(set);
}
inline std::string ground(int set) {
    return "Textures/g" + std::to_string(set);
}

inline std::string icon(std::string_view name) {
    return "Icons/" + std::string(name);
}

}  // namespace sprites
