/*
 * Holds the settings of all loaded files in one JSON object, where a later file replaces equal
 * keys of earlier ones, and answers typed lookups from it.
 */
#include "engine/settings.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/launch.h"
#include "engine/storage/files.h"

namespace engine::settings {
namespace {

nlohmann::json values = nlohmann::json::object();
const LaunchStep forgetValues{StartingValues(values)};

}  // namespace

void load(const std::filesystem::path& file) {
    // A missing file becomes empty text, which does not parse to an object and so ends in the
    // throw below.
    const auto document = nlohmann::json::parse(readFile(file).value_or(""), nullptr, false);
    if (!document.is_object()) throw std::runtime_error("cannot read the settings in " + file.string());
    values.update(document);
}

std::string text(std::string_view key) {
    const auto found = values.find(key);
    return found != values.end() && found->is_string() ? found->get<std::string>() : "";
}

bool flag(std::string_view key) {
    const auto found = values.find(key);
    // Only a JSON `true` passes; 1 or "true" gives false.
    return found != values.end() && *found == true;
}

}  // namespace engine::settings
