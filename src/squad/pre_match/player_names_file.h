#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

/// The XML file of the names sheet: under a root "Player", the elements "a" to "j" hold one name each.
namespace player_names_file {

inline constexpr int kNames = 10;
/// As many as fit under a shirt on the sheet's pitch.
inline constexpr int kLongestName = 10;

/// "a" for name 0.
std::string elementName(int index);

/// Writes `document` unless there is a file. One that is not well-formed is set aside first.
void createIfMissing(std::string_view document);
/// Each name is made fit to show; one that the file lacks is empty.
std::array<std::optional<std::string>, kNames> read();
/// Replaces one element. Without a file it does nothing.
void store(const std::string& element, std::string_view name);

}  // namespace player_names_file
