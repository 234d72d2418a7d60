/*
 * Twice a second, a routine turns the paintings counted since its last look into a rate for the
 * label.
 */
#include "presentation/extras/frame_rate_label.h"

#include <utility>

#include "engine/ui/label.h"

engine::Routine FPSTest::measure() {
    constexpr float kUpdateIntervalSeconds = 0.5f;
    PaintCounter& counter = object().add<PaintCounter>();
    while (true) {
        co_await engine::unscaledSeconds(kUpdateIntervalSeconds);
        // Reading also resets the count; 30 paintings give 30 / 0.5 = 60.00.
        const float fpsRate = std::exchange(counter.frames, 0) / kUpdateIntervalSeconds;
        object().get<engine::Label>()->setLiteral(fmt::format("FPS = {:.2f}", fpsRate));
    }
}
