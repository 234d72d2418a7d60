/*
 * Stamps an entry with the local time and appends it to its file, first setting a full file aside.
 */
#include "platform/services/journal.h"

#include <fmt/chrono.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/clock.h"
#include "engine/log.h"
#include "engine/storage/files.h"

namespace platform {

void appendToJournal(std::string_view name, nlohmann::json entry) {
    namespace fs = std::filesystem;
    entry["time"] = fmt::format("{:%Y-%m-%dT%H:%M:%S}", engine::calendarOf(engine::localTime()));
    // An indent of -1 keeps the entry on one line. Invalid UTF-8 is replaced, where the default
    // would throw.
    const std::string line = entry.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';

    const fs::path path = engine::dataFile(name);
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    // A missing file sets `error` and is simply created below.
    if (!error && size + line.size() > kJournalLimitBytes) {
        fs::rename(path, path.string() + ".old", error);
        // The entry is dropped, so the file stays within its limit.
        if (error) return engine::log("cannot set {} aside: {}", path.string(), error.message());
    }
    std::ofstream file(path, std::ios::app);
    if (!(file << line << std::flush)) engine::log("cannot append to {}", path.string());
}

}  // namespace platform
