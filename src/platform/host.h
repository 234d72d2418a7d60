#pragma once

#include <filesystem>

#include "engine/clock.h"

namespace platform {

/// Where this user's saves go unless the command line says otherwise.
std::filesystem::path userDataFolder();
/// The assets that came with this program: beside it in a build tree, under share/ once installed.
std::filesystem::path assetFolder();

engine::LocalTime wallClock();

}  // namespace platform
