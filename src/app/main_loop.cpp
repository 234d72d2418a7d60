#include "app/main_loop.h"

#include <chrono>
#include <thread>

#include "engine/clock.h"
#include "engine/frame.h"
#include "engine/render/renderer.h"

namespace app {
namespace {

using Clock = std::chrono::steady_clock;

constexpr Clock::duration kFrame = std::chrono::nanoseconds(std::chrono::seconds(1)) / engine::kFramesPerSecond;
/// A slow renderer skips drawing, not logic; but after a longer stall the game slows down rather than jumps.
constexpr int kMostFramesToCatchUp = 8;

}  // namespace

void runMainLoop(platform::Window& window) {
    engine::Renderer renderer;
    Clock::time_point nextFrame = Clock::now();
    while (!engine::isQuitRequested()) {
        std::this_thread::sleep_until(nextFrame);
        window.forwardEvents();
        const Clock::time_point now = Clock::now();
        nextFrame = std::max(nextFrame, now - kMostFramesToCatchUp * kFrame);
        for (; nextFrame <= now; nextFrame += kFrame) engine::runFrame();
        renderer.drawFrame();
        window.present();
    }
    engine::shutDown();
}

}  // namespace app
