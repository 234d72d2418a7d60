/*
 * Packs several named files into one run of bytes and unpacks them again, refusing anything
 * incomplete.
 */
#include "engine/storage/journal.h"

#include <fmt/core.h>

#include <charconv>

namespace engine {
namespace {

constexpr std::string_view kEndMark = "end\n";

}  // namespace

// Each file is a line "<size> <name>" followed by its bytes.
std::string encodeJournal(const FileContents& files) {
    // A file "a" holding "hi" gives "2 a", a line break, "hi" and then the end mark.
    std::string bytes;
    for (const auto& [name, contents] : files) bytes += fmt::format("{} {}\n{}", contents.size(), name, contents);
    return bytes += kEndMark;
}

std::optional<FileContents> decodeJournal(std::string_view bytes) {
    FileContents files;
    // The whole remainder must equal the mark, so both a journal cut short and one with bytes
    // after its end are refused.
    while (bytes != kEndMark) {
        const std::size_t blank = bytes.find(' '), lineEnd = bytes.find('\n');
        // Also catches a line without a blank, as `npos` is larger than any position.
        if (lineEnd == bytes.npos || blank >= lineEnd) return {};
        std::size_t size = 0;
        const bool hasSize = std::from_chars(bytes.data(), bytes.data() + blank, size).ec == std::errc{};
        const std::string_view name = bytes.substr(blank + 1, lineEnd - blank - 1);
        bytes.remove_prefix(lineEnd + 1);
        if (!hasSize || size > bytes.size() || name.empty() || name[0] == '.' || name.find('/') != name.npos) return {};
        files[std::string(name)] = bytes.substr(0, size);
        bytes.remove_prefix(size);
    }
    return files;
}

}  // namespace engine
