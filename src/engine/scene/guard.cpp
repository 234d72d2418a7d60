/*
 * Puts readable type names into fault reports and into the error for an empty handle.
 */
#include "engine/scene/guard.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "engine/log.h"
#include "engine/scene/handle.h"

namespace engine {

std::string readableName(const std::type_info& type) {
    // The demangler allocates with malloc, so its result must go to free, not delete.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : type.name();
}

void reportAbandoned(const std::type_info& owner, const std::exception& error) {
    reportFault(fmt::format("{}: {}", readableName(owner), error.what()));
}

void throwEmptyHandle(const std::type_info& handleType) {
    // Derives from std::exception, so guarded() catches it.
    throw std::logic_error("followed an empty " + readableName(handleType));
}

}  // namespace engine
