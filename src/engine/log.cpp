/*
 * Writes debug lines to the chosen sink, or to standard error without one, and counts the faults
 * among them.
 */
#include "engine/log.h"

#include <cstdio>

#include "engine/launch.h"

namespace engine {
namespace {

std::function<void(std::string_view)> logSink;
int faults = 0;
const LaunchStep restart{StartingValues(logSink, faults)};

}  // namespace

void writeLogLine(std::string_view line) {
    if (logSink) return logSink(line);
    // The length goes along because a `string_view` need not end in a zero byte.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

void redirectLog(std::function<void(std::string_view)> sink) {
    logSink = std::move(sink);
}

void reportFault(std::string_view what) {
    ++faults;
    log("fault: {}", what);
}

int faultCount() {
    return faults;
}

}  // namespace engine
