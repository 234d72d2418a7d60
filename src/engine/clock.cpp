/*
 * Counts frames and derives all game times from the counts. `advanceClock` fixes the scale for the
 * whole frame, so later changes and holds wait for the next one.
 */
#include "engine/clock.h"

#include <fmt/chrono.h>

#include "engine/launch.h"

namespace engine {
namespace {

std::int64_t frames = 0;
double scaledFrames = 0;
float scale = 1;
int holds = 0;
float scaleOfThisFrame = 1;
std::function<LocalTime()> localTimeSource;
const LaunchStep restart{StartingValues(frames, scaledFrames, scale, holds, scaleOfThisFrame, localTimeSource)};

}  // namespace

float deltaTime() {
    return kFrameSeconds * scaleOfThisFrame;
}

double gameTime() {
    // At a scale of 0.5, 120 frames add up to 60 scaled ones, which is 1 second.
    return scaledFrames / kFramesPerSecond;
}

double unscaledTime() {
    return static_cast<double>(frames) / kFramesPerSecond;
}

std::int64_t frameCount() {
    return frames;
}

float timeScale() {
    return scale;
}

void setTimeScale(float newScale) {
    scale = newScale;
}

void holdGame() {
    ++holds;
}

void releaseGame() {
    // Each release must match one earlier hold, or the count no longer tells whether something
    // covers the game.
    --holds;
}

bool isGameHeld() {
    return holds > 0;
}

LocalTime localTime() {
    return localTimeSource ? localTimeSource() : LocalTime{};
}

std::tm calendarOf(LocalTime time) {
    // Rounding down also holds before 1970, where half a second before the epoch belongs to second
    // -1.
    const auto seconds = std::chrono::floor<std::chrono::seconds>(time).time_since_epoch().count();
    return fmt::gmtime(static_cast<std::time_t>(seconds));
}

void setLocalTimeSource(std::function<LocalTime()> source) {
    localTimeSource = std::move(source);
}

void advanceClock() {
    ++frames;
    scaleOfThisFrame = isGameHeld() ? 0 : scale;
    scaledFrames += scaleOfThisFrame;
}

}  // namespace engine
