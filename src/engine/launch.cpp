#include "engine/launch.h"

#include "engine/scene/world.h"

namespace engine {
namespace {

/// Built on first use, since steps are made during the static initialisation of other files.
std::vector<std::function<void()>>& steps() {
    static std::vector<std::function<void()>> all;
    return all;
}

}  // namespace

LaunchStep::LaunchStep(std::function<void()> step) {
    steps().push_back(std::move(step));
}

void beginLaunch() {
    // First, so that what the objects' last hooks do is forgotten with the rest.
    world().clearAll();
    world() = World();
    // By index: a step could make a resource type or service register its own.
    for (std::size_t i = 0; i < steps().size(); ++i) steps()[i]();
}

}  // namespace engine
