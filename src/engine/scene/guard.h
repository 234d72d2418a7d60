#pragma once

#include <exception>
#include <string>
#include <typeinfo>

namespace engine {

std::string readableName(const std::type_info& type);
void reportAbandoned(const std::type_info& owner, const std::exception& error);

/// Runs game code on behalf of an `owner` of that type. If it throws, the fault is reported and the frame goes on.
void guarded(const std::type_info& owner, auto&& code) {
    try {
        code();
    } catch (const std::exception& error) {
        reportAbandoned(owner, error);
    }
}

}  // namespace engine
