#pragma once

#include <chrono>
#include <cstdint>
#include <ctime>
#include <functional>

namespace engine {

/// Logic runs at this fixed step, whatever the display does.
inline constexpr int kFramesPerSecond = 60;
inline constexpr float kFrameSeconds = 1.0f / kFramesPerSecond;

/// Game seconds that pass in this frame and in its physics step.
float deltaTime();
/// Seconds since launch, with and without the time scale applied.
double gameTime();
double unscaledTime();
std::int64_t frameCount();

/// 0 pauses the game: no physics step runs, while frame hooks and unscaled tweens go on. A change takes effect
/// from the next frame.
float timeScale();
void setTimeScale(float scale);
/// While something of the system's covers the game, no game time passes, whatever the time scale. Holds add up.
void holdGame();
void releaseGame();
bool isGameHeld();

/// A date and time of day as the device shows it, to the microsecond: gates that wait some seconds from a moment
/// must not open up to a second early.
using LocalTime = std::chrono::local_time<std::chrono::microseconds>;
LocalTime localTime();
/// Broken down to the second, for formatting. Local time is already shifted, so it is broken down as if universal.
std::tm calendarOf(LocalTime time);
void setLocalTimeSource(std::function<LocalTime()> source);

/// Begins the next frame; only the frame loop calls it.
void advanceClock();

}  // namespace engine
