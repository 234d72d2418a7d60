/*
 * Drives the game frame by frame for scripts and bots. Every call that advances time ends in
 * runFrames, which lets the autopilot act and then runs one engine frame, so game time moves only
 * while a caller asks for it. Input is posted to the engine first and taken in by the frame that
 * follows. The offscreen window and its renderer come into being with the first screenshot or
 * benchmark.
 */
#include "playtest/driver.h"

#include <stdexcept>

#include "engine/frame.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "platform/window.h"

namespace playtest {
namespace {

using namespace std::chrono;

/// Kept apart from the fingers that a script numbers.
constexpr int kTapFinger = engine::kMouseFinger;
constexpr engine::LocalTime kDefaultDate = local_days{2026y / June / 1} + 12h;

double millisecondsTakenBy(const std::function<void()>& work) {
    const auto start = steady_clock::now();
    work();
    return duration<double, std::milli>(steady_clock::now() - start).count();
}

}  // namespace

// The window takes the screen size in force when it is first needed. It is declared before the
// renderer, so it is created first and destroyed last.
struct Driver::Display {
    platform::Window window{{.size = engine::screenSize(), .offscreen = true}};
    engine::Renderer renderer;
};

Driver::Driver(app::GameSetup setup, glm::ivec2 screenSize) {
    setup.unattended = true;
    app::assembleGame(setup);
    engine::setScreenSize(screenSize);
    setDate(kDefaultDate);
    runFrames(1);
}

Driver::~Driver() {
    engine::shutDown();
}

Driver::Display& Driver::display() {
    if (!display_) display_ = std::make_unique<Display>();
    return *display_;
}

void Driver::runFrames(int count) {
    for (; count > 0; --count) {
        // The autopilot goes first, so that what it posts is there for the frame about to run.
        if (autopilot_) autopilot_();
        engine::runFrame();
    }
}

void Driver::wait(double unscaledSeconds) {
    runFrames(static_cast<int>(std::lround(unscaledSeconds * engine::kFramesPerSecond)));
}

bool Driver::waitUntil(const std::function<bool()>& condition, double limit) {
    // The condition is tested before any frame runs, so one that already holds costs no time, and
    // it is tested once more before the limit is looked at.
    for (const double end = engine::unscaledTime() + limit; !condition(); runFrames(1)) {
        if (engine::unscaledTime() >= end) return false;
    }
    return true;
}

void Driver::tap(std::string_view handler, std::string_view name) {
    const auto button = findButton(handler, name);
    if (!button) throw std::runtime_error(fmt::format("no button {} {}", handler, name));
    touch(kTapFinger, engine::TouchPhase::Began, button->rect.centre());
    // A button on a dialog that is still bouncing in has moved on meanwhile.
    touch(kTapFinger, engine::TouchPhase::Ended, findButton(handler, name).value_or(*button).rect.centre());
    runFrames(1);
}

void Driver::touch(int finger, engine::TouchPhase phase, engine::Vec2 pixel) {
    engine::postTouch(finger, phase, pixel);
    runFrames(1);
}

void Driver::key(engine::Key key, bool down) {
    engine::postKey(key, down);
    runFrames(1);
}

void Driver::type(std::string_view text) {
    engine::postText(text);
    runFrames(1);
}

void Driver::setDate(engine::LocalTime now) {
    // The date follows the frame count and not the host's clock: kFramesPerSecond frames after the
    // call it reads exactly one second later. Multiplying before dividing keeps the fractions of a
    // second.
    engine::setLocalTimeSource([now, since = engine::frameCount()] {
        return now + microseconds((engine::frameCount() - since) * 1'000'000 / engine::kFramesPerSecond);
    });
}

void Driver::shot(const std::filesystem::path& png) {
    engine::Renderer& renderer = display().renderer;
    renderer.drawFrame();
    if (!engine::savePng(renderer.capture(), png)) throw std::runtime_error("cannot write " + png.string());
}

Timings Driver::bench(int frames) {
    engine::Renderer& renderer = display().renderer;
    Timings timings;
    for (int frame = 0; frame < frames; ++frame) {
        timings.logicMs += millisecondsTakenBy([&] { runFrames(1); }) / frames;
        timings.drawMs += millisecondsTakenBy([&] {
                              // Draw calls are the peak over the frames, while both times are
                              // averages. With no frames the loop never divides, and all stay
                              // zero.
                              timings.drawCalls = std::max(timings.drawCalls, renderer.drawFrame());
                              renderer.finish();
                          }) /
                          frames;
    }
    return timings;
}

}  // namespace playtest
