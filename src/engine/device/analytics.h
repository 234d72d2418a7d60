/*
 * Passes named events with loosely typed parameters on to the platform. The free helper looks up
 * the installed service at each call, so it throws `std::logic_error` if there is none.
 */
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/device/service.h"

namespace engine {

/// Takes named events and never answers.
class Analytics : public Service<Analytics> {
public:
    using Parameters = std::map<std::string, std::variant<std::string, int, bool>>;

    virtual void send(std::string_view event, const Parameters& parameters) = 0;
};

inline void sendAnalyticsEvent(std::string_view event, const Analytics::Parameters& parameters = {}) {
    Analytics::get().send(event, parameters);
}

}  // namespace engine
