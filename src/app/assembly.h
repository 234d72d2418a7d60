#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace app {

struct GameSetup {
    std::filesystem::path dataFolder;
    /// Laid over the shipped settings, if given.
    std::filesystem::path settingsFile;
    std::uint64_t seed = 1;
    /// The splash, if empty.
    std::string firstScene;
    /// A tool is playing: nothing may reach outside the process and its data folder.
    bool unattended = false;
};

/// Puts the game together and asks for its first scene, ready for `engine::runFrame`. Once a process.
/// Throws `std::runtime_error` if the setup cannot be used.
void assembleGame(const GameSetup& setup);

}  // namespace app
