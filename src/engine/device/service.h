#pragma once

#include <memory>
#include <stdexcept>
#include <utility>

#include "engine/launch.h"
#include "engine/scene/guard.h"

namespace engine {

/// Base of an interface that the engine declares and the platform implements. One implementation serves the run.
template <class Interface>
class Service {
public:
    virtual ~Service() = default;

    static void install(std::unique_ptr<Interface> implementation) {
        static const LaunchStep uninstall([] { installed_.reset(); });
        installed_ = std::move(implementation);
    }

    /// Throws `std::logic_error` if none was installed.
    static Interface& get() {
        if (!installed_) throw std::logic_error("the platform has no " + readableName(typeid(Interface)));
        return *installed_;
    }

private:
    static inline std::unique_ptr<Interface> installed_;
};

}  // namespace engine
