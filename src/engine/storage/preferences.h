#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

/// The key-value preference store. Writes stay in memory until the next `save`.
namespace engine::prefs {

using Value = std::variant<int, float, std::string>;

/// A key that is missing, or holds another type, gives the fallback; but an int can be read as a float.
int getInt(std::string_view key, int fallback = 0);
float getFloat(std::string_view key, float fallback = 0);
std::string getString(std::string_view key, std::string_view fallback = "");
std::optional<Value> find(std::string_view key);

void setInt(std::string_view key, int value);
void setFloat(std::string_view key, float value);
void setString(std::string_view key, std::string_view value);
void erase(std::string_view key);
void eraseAll();

/// Reads the store from the data folder, falling back on the previous good copy.
void load();
void save();

}  // namespace engine::prefs
