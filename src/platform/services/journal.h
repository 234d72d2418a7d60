#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string_view>

namespace platform {

/// A journal that would grow beyond this is renamed to `<name>.old`, in place of the last one, and begun afresh.
inline constexpr std::uintmax_t kJournalLimitBytes = 256 * 1024;

/// Appends the entry, with the time, as one line of JSON to a file in the data folder. A failure is only logged.
void appendToJournal(std::string_view name, nlohmann::json entry);

}  // namespace platform
