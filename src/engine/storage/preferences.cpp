#include "engine/storage/preferences.h"

#include <map>

namespace engine::prefs {
namespace {
std::map<std::string, Value, std::less<>> values;
template <class T>
T get(std::string_view key, T fallback) {
    const auto found = values.find(key);
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}
}  // namespace
int getInt(std::string_view key, int fallback) {
    return get(key, fallback);
}
float getFloat(std::string_view key, float fallback) {
    return get(key, fallback);
}
std::string getString(std::string_view key, std::string_view fallback) {
    return get(key, std::string(fallback));
}
std::optional<Value> find(std::string_view key) {
    const auto found = values.find(key);
    return found == values.end() ? std::nullopt : std::optional(found->second);
}
void setInt(std::string_view key, int value) {
    values[std::string(key)] = value;
}
void setFloat(std::string_view key, float value) {
    values[std::string(key)] = value;
}
void setString(std::string_view key, std::string_view value) {
    values[std::string(key)] = std::string(value);
}
void erase(std::string_view key) {
    values.erase(std::string(key));
}
void eraseAll() {
    values.clear();
}
void load() {}
void save() {}
}  // namespace engine::prefs
