#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// By plain file name.
using FileContents = std::map<std::string, std::string>;

/// Several files as one run of bytes.
std::string encodeJournal(const FileContents& files);
/// Nothing if the bytes are no whole journal, or if a name in it could lead out of its folder.
std::optional<FileContents> decodeJournal(std::string_view bytes);

}  // namespace engine
