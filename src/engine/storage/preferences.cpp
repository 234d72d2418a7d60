/*
 * Keeps the preferences in a map in memory and stores them as one JSON object. Setters change the
 * map and note in `unsaved` whether anything differs; `save` does nothing without that note.
 * Before each save the file on storage is copied aside, and `load` turns to that copy when the
 * file proves damaged.
 */
#include "engine/storage/preferences.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/launch.h"
#include "engine/storage/files.h"

namespace engine::prefs {
namespace {

using nlohmann::json;

constexpr std::string_view kFile = "preferences.json";
constexpr std::string_view kPreviousFile = "preferences.previous.json";

std::map<std::string, Value, std::less<>> values;
bool unsaved = false;
const LaunchStep forgetValues{StartingValues(values, unsaved)};

// The pointer leads into the map, so it must not be kept across a change to the entry.
template <class T>
const T* lookUp(std::string_view key) {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

void set(std::string_view key, Value value) {
    const auto [entry, isNew] = values.try_emplace(std::string(key), value);
    // The type counts too: replacing the int 1 by the float 1 is a change.
    unsaved |= isNew || entry->second != value;
    entry->second = std::move(value);
}

/// False if the file is there but damaged.
bool loadFrom(std::string_view file) {
    const auto bytes = readFile(dataFile(file));
    // No file, as on a first launch, is an empty store and not damage.
    if (!bytes) return true;
    const json document = json::parse(*bytes, nullptr, false);
    if (!document.is_object()) {
        setAsideDamaged(dataFile(file));
        return false;
    }
    // Values of other kinds, such as booleans, null and nested objects, are passed over.
    for (const auto& [key, value] : document.items()) {
        if (value.is_string()) values[key] = value.get<std::string>();
        // Clamping comes before the cast because converting a number out of range is undefined:
        // 1e300 becomes `FLT_MAX`, and the integer 3000000000 below becomes 2147483647.
        if (value.is_number_float()) values[key] = static_cast<float>(std::clamp<double>(value, -FLT_MAX, FLT_MAX));
        if (value.is_number_integer()) values[key] = static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX));
    }
    return true;
}

/// The copy needs no syncing: should it be lost, it is found damaged and there is still the file itself.
void keepPreviousCopy() {
    namespace fs = std::filesystem;
    // Copied under another name first, so that a copy that breaks off does not spoil the previous
    // one.
    const fs::path temporary = dataFile(kPreviousFile).concat(".new");
    std::error_code error;
    if (fs::copy_file(dataFile(kFile), temporary, fs::copy_options::overwrite_existing, error)) {
        fs::rename(temporary, dataFile(kPreviousFile), error);
    }
}

}  // namespace

int getInt(std::string_view key, int fallback) {
    const int* value = lookUp<int>(key);
    return value ? *value : fallback;
}

float getFloat(std::string_view key, float fallback) {
    if (const int* whole = lookUp<int>(key)) return static_cast<float>(*whole);
    const float* value = lookUp<float>(key);
    return value ? *value : fallback;
}

std::string getString(std::string_view key, std::string_view fallback) {
    const std::string* value = lookUp<std::string>(key);
    return value ? *value : std::string(fallback);
}

std::optional<Value> find(std::string_view key) {
    const auto found = values.find(key);
    return found == values.end() ? std::nullopt : std::optional(found->second);
}

void setInt(std::string_view key, int value) {
    set(key, value);
}

void setFloat(std::string_view key, float value) {
    set(key, value);
}

void setString(std::string_view key, std::string_view value) {
    set(key, std::string(value));
}

void erase(std::string_view key) {
    unsaved |= values.erase(std::string(key)) > 0;
}

void eraseAll() {
    values.clear();
    unsaved = true;
}

void load() {
    values.clear();
    // Damage leaves `unsaved` set, which lets the `save` below write what was recovered. With the
    // damaged file renamed away, that save finds nothing to copy and leaves the previous copy as
    // it was.
    unsaved = !loadFrom(kFile);
    if (!unsaved) return;
    loadFrom(kPreviousFile);
    save();
}

void save() {
    if (!unsaved) return;
    json document = json::object();
    for (const auto& [key, value] : values)
        document[key] = std::visit([](const auto& held) { return json(held); }, value);
    // Must come before the write, which replaces the very file being copied.
    keepPreviousCopy();
    // Invalid UTF-8 is replaced instead of throwing. A failed write keeps `unsaved` set, so the
    // next `save` tries again.
    unsaved = !writeFileAtomically(dataFile(kFile), document.dump(1, ' ', false, json::error_handler_t::replace));
}

}  // namespace engine::prefs
