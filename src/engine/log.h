#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>

namespace engine {

void writeLogLine(std::string_view line);
/// Sends the debug log somewhere other than standard error.
void redirectLog(std::function<void(std::string_view line)> sink);

/// One line of the debug log.
template <class... Args>
void log(fmt::format_string<Args...> format, Args&&... args) {
    writeLogLine(fmt::format(format, std::forward<Args>(args)...));
}

/// Logs a programming error that the game survives, such as a missing template. The tests allow none.
void reportFault(std::string_view what);
int faultCount();

}  // namespace engine
