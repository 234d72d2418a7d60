/*
 * Reports the lookup of an undefined path as a fault.
 */
#include "engine/scene/resources.h"

#include "engine/log.h"

namespace engine {

void reportMissingResource(std::string_view path) {
    reportFault(fmt::format("no resource \"{}\"", path));
}

}  // namespace engine
