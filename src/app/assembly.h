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

/// Returns the engine and the game to where a new process finds them, whatever an earlier launch left behind.
void beginLaunch();

/// Begins a launch, puts the game together and asks for its first scene, ready for `engine::runFrame`. The host
/// gives its screen size, clock and loudspeaker afterwards. Throws `std::runtime_error` if the setup cannot be used.
void assembleGame(const GameSetup& setup);

}  // namespace app
