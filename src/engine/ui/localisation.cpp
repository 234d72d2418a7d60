/*
 * Keeps a table from English text to its translation in each language and answers lookups from it.
 * The English text is both the key and the fallback, so a lookup always has something to show.
 * Each lookup also notes texts whose translations are incomplete.
 */
#include "engine/ui/localisation.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/launch.h"
#include "engine/log.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

using ByLanguage = std::map<std::string, std::string>;

std::map<std::string, ByLanguage, std::less<>> translations;
// The union over all loaded files, so a language found in one file is expected of the texts in the
// others too.
std::set<std::string> languages;
std::set<std::string> untranslated;
std::string currentLanguage = "ENGLISH";
const LaunchStep forgetTexts{StartingValues(translations, languages, untranslated, currentLanguage)};

// A missing file is parsed as empty text and reported like a malformed one. Entries read before a
// fault stay in the table.
void loadFile(const std::filesystem::path& file) try {
    const auto document = nlohmann::json::parse(readFile(file).value_or(""));
    const std::vector<std::string> columns = document.at("languages");
    languages.insert(columns.begin(), columns.end());
    for (const auto& [english, row] : document.at("texts").items()) {
        for (std::size_t i = 0; i < columns.size(); ++i) translations[english][columns[i]] = row.at(i);
    }
} catch (const nlohmann::json::exception& error) {
    reportFault(fmt::format("{}: {}", file.string(), error.what()));
}

}  // namespace

void loadTranslations(const std::filesystem::path& folder) {
    std::error_code error;
    // Sorted, so that when two files translate the same text, the one with the later path wins on
    // every machine.
    std::set<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) files.insert(entry.path());
    for (const auto& file : files) {
        if (file.extension() == ".json") loadFile(file);
    }
}

void setLanguage(std::string_view name) {
    currentLanguage = name;
}

const std::string& language() {
    return currentLanguage;
}

std::string translate(std::string_view english) {
    const auto entry = translations.find(english);
    // With three languages known, an entry that has two of them counts as incomplete.
    const bool complete = entry != translations.end() && entry->second.size() == languages.size();
    if (!complete && std::ranges::any_of(english, [](unsigned char c) { return std::isalpha(c); })) {
        untranslated.emplace(english);
    }
    if (entry == translations.end()) return std::string(english);
    const auto text = entry->second.find(currentLanguage);
    return text == entry->second.end() ? std::string(english) : text->second;
}

const std::set<std::string>& untranslatedTexts() {
    return untranslated;
}

}  // namespace engine
