#include "platform/host.h"

#include <SDL.h>

#include <ctime>
#include <memory>

namespace platform {
namespace {

std::filesystem::path takePath(char* fromSdl) {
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
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return engine::LocalTime{std::chrono::seconds(now + local.tm_gmtoff)};
}

}  // namespace platform
