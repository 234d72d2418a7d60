#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// What differs from one build of the game to another: addresses, identifiers, switches. One flat JSON object.
namespace engine::settings {

/// Lays the file's values over those loaded before. Throws `std::runtime_error` if it is no JSON object.
void load(const std::filesystem::path& file);

/// Empty, or false, when the key is missing or of another type.
std::string text(std::string_view key);
bool flag(std::string_view key);

}  // namespace engine::settings
