#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>

namespace engine {

/// Reads every .json file of the folder. Each lists its "languages" and, under "texts", gives for an English text
/// its translations in that order.
void loadTranslations(const std::filesystem::path& folder);

/// A language without translations, such as "ENGLISH", shows the texts as they are written. Labels follow at once.
void setLanguage(std::string_view name);
const std::string& language();

/// The text in the current language, or as it is when it has no entry.
std::string translate(std::string_view english);

/// The texts that were asked for in this run and lack a translation in some language. Texts without letters need none.
const std::set<std::string>& untranslatedTexts();

}  // namespace engine
