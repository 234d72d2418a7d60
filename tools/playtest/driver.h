#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/assembly.h"
#include "engine/clock.h"
#include "engine/input/input.h"
#include "playtest/screen_reading.h"
#include "playtest/stick_finger.h"

namespace playtest {

struct Timings {
    double logicMs = 0;
    double drawMs = 0;
    int drawCalls = 0;
};

/// Runs the real game on a virtual clock and plays it through the same input path as a person.
/// There can be one at a time in a process, and each begins a new launch. What cannot be done throws
/// `std::runtime_error`.
class Driver {
public:
    explicit Driver(app::GameSetup setup, glm::ivec2 screenSize = {1280, 720});
    /// An orderly quit.
    ~Driver();

    void runFrames(int count);
    void wait(double unscaledSeconds);
    /// Runs until the condition holds; false if it still does not after `limit` seconds.
    bool waitUntil(const std::function<bool()>& condition, double limit);
    /// Runs before every frame, until replaced.
    void setAutopilot(std::function<void()> pilot) { autopilot_ = std::move(pilot); }

    /// `handler` is "Class.method" or just "method"; an empty `name` matches any object.
    void tap(std::string_view handler, std::string_view name = "");
    void touch(int finger, engine::TouchPhase phase, engine::Vec2 pixel);
    void key(engine::Key key, bool down);
    void type(std::string_view text);

    void setDate(engine::LocalTime now);
    /// The thumb that a script holds on the on-screen stick.
    StickFinger& scriptThumb() { return scriptThumb_; }
    void shot(const std::filesystem::path& png);
    Timings bench(int frames);

private:
    struct Display;
    Display& display();

    std::unique_ptr<Display> display_;
    std::function<void()> autopilot_;
    StickFinger scriptThumb_;
};

}  // namespace playtest
