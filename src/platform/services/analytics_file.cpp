/*
 * Turns each analytics event into a JSON object with its parameters nested inside, and hands it to
 * the journal.
 */
#include "platform/services/analytics_file.h"

#include <nlohmann/json.hpp>

#include "platform/services/journal.h"

namespace platform {

void AnalyticsFile::send(std::string_view event, const Parameters& parameters) {
    auto values = nlohmann::json::object();
    for (const auto& [key, value] : parameters) {
        // Visiting the variant keeps the held type, so numbers stay numbers in the JSON.
        values[key] = std::visit([](const auto& held) { return nlohmann::json(held); }, value);
    }
    appendToJournal("analytics.jsonl", {{"event", event}, {"parameters", values}});
}

}  // namespace platform
