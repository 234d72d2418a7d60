#pragma once

#include <functional>
#include <vector>

namespace engine {

/// A copy of what some statics hold when it is made, which `restore` gives back to them. Made at namespace scope
/// after the statics that it names, it holds the values that the program starts with. They must be copyable.
class StartingValues {
public:
    template <class... T>
    explicit StartingValues(T&... statics) {
        (keep(statics), ...);
    }

    void restore() const {
        for (const auto& put : restorers_) put();
    }
    void operator()() const { restore(); }

private:
    template <class T>
    void keep(T& value) {
        restorers_.push_back([&value, start = value] { value = start; });
    }

    std::vector<std::function<void()>> restorers_;
};

/// One thing that `beginLaunch` does, such as restoring `StartingValues`. Made at namespace scope, beside the state
/// that it resets, or as a function's static once that state first comes into use.
class LaunchStep {
public:
    explicit LaunchStep(std::function<void()> step);
};

/// Puts the engine where a new process finds it. Every object goes, as at the end of a scene; then there are no
/// scenes, templates, resources or services, no translations, preferences or settings, and no folders; the clock is
/// at frame 0 with time scale 1, chance has its first seed, no fault has been counted and the log goes to standard
/// error. The host gives its screen, clock and loudspeaker again after this.
void beginLaunch();

}  // namespace engine
