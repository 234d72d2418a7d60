#include "app/main_loop.h"

#include <chrono>
#include <thread>

#include "engine/clock.h"
#include "engine/frame.h"
#include "engine/render/renderer.h"
#include "platform/loudspeaker.h"

namespace app {
namespace {

using Clock = std::chrono::steady_clock;

constexpr Clock::duration kFrame = std::chrono::nanoseconds(std::chrono::seconds(1)) / engine::kFramesPerSecond;
/// A slow renderer skips drawing, not logic; but after a longer stall the game slows down rather than jumps.
constexpr int kMostFramesToCatchUp = 8;
/// In the background the game stands still, as on a phone, and only keeps its window painted.
constexpr auto kBackgroundNap = std::chrono::milliseconds(100);

}  // namespace

void runMainLoop(platform::Window& window) {
    engine::Renderer renderer;
    platform::Loudspeaker loudspeaker;
    Clock::time_point nextFrame = Clock::now();
    while (!engine::isQuitRequested()) {
        std::this_thread::sleep_until(nextFrame);
        window.forwardEvents();
        const Clock::time_point now = Clock::now();
        loudspeaker.setPaused(engine::isInBackground());
        if (engine::isInBackground()) nextFrame = now + kBackgroundNap;
        nextFrame = std::max(nextFrame, now - kMostFramesToCatchUp * kFrame);
        for (; nextFrame <= now; nextFrame += kFrame) engine::runFrame();
        renderer.drawFrame();
        window.present();
    }
    engine::shutDown();
}

}  // namespace app
