/*
 * Finds the folders for saves and assets through SDL, and reads the system clock as local time.
 */
#include "platform/host.h"

#include <SDL.h>

#include <ctime>
#include <memory>

namespace platform {
namespace {

std::filesystem::path takePath(char* fromSdl) {
    // SDL's string must be released with SDL_free. It is null on failure, and the current
    // directory then stands in.
    const std::unique_ptr<char, decltype(&SDL_free)> owned(fromSdl, SDL_free);
    return owned ? owned.get() : ".";
}

}  // namespace

std::filesystem::path userDataFolder() {
    return takePath(SDL_GetPrefPath("", "brendavor"));
}

std::filesystem::path assetFolder() {
    const std::filesystem::path program = takePath(SDL_GetBasePath());
    return std::filesystem::exists(program / "assets") ? program / "assets" : program / "../share/brendavor";
}

engine::LocalTime wallClock() {
    using namespace std::chrono;
    const system_clock::time_point now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // Adding the zone's offset keeps the microseconds that std::tm lacks: two hours east adds 7200
    // seconds.
    return engine::LocalTime{duration_cast<microseconds>(now.time_since_epoch()) +
                             std::chrono::seconds(local.tm_gmtoff)};
}

}  // namespace platform
