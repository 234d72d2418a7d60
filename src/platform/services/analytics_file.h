#pragma once

#include "engine/device/analytics.h"

namespace platform {

/// Keeps the events in "analytics.jsonl" in the data folder. Nothing leaves the machine.
class AnalyticsFile : public engine::Analytics {
public:
    void send(std::string_view event, const Parameters& parameters) override;
};

}  // namespace platform
