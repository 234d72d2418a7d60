/*
 * Starts the program from its command line. The words are parsed first, then the program prints
 * its help or version, or assembles the game, opens a window and runs the main loop until the game
 * quits. Errors derived from `std::exception` end in one message on the error stream and exit code
 * 1.
 */
#include <fmt/core.h>

#include <random>

#include "app/arguments.h"
#include "app/assembly.h"
#include "app/main_loop.h"
#include "platform/host.h"

namespace {

constexpr std::string_view kUsage = R"(Brendavor, an arcade football game.

Usage: brendavor [OPTION]...
  --fullscreen      fill the screen
  --data-dir DIR    keep the saves in DIR instead of the user's data folder
  --settings FILE   lay this JSON file over the shipped settings
  --scene NAME      begin with that scene instead of the splash (for developers)
  --help            show this text
  --version         show the version
)";

void play(const app::Arguments& arguments) {
    app::assembleGame({
        .dataFolder = arguments.has("--data-dir") ? arguments.value("--data-dir") : platform::userDataFolder().string(),
        .settingsFile = arguments.value("--settings"),
        .seed = std::random_device{}(),
        .firstScene = arguments.value("--scene"),
    });
    // Comes after `assembleGame`, whose `beginLaunch` returns the engine to its starting state.
    engine::setLocalTimeSource(platform::wallClock);
    platform::Window window({.fullscreen = arguments.has("--fullscreen")});
    app::runMainLoop(window);
}

}  // namespace

int main(int count, char** words) try {
    // An unknown word throws here, even beside `--help`. If both `--help` and `--version` are
    // given, the help wins.
    const app::Arguments arguments(count, words, {"--fullscreen", "--help", "--version"},
                                   {"--data-dir", "--settings", "--scene"});
    if (arguments.has("--help")) {
        fmt::print("{}", kUsage);
    } else if (arguments.has("--version")) {
        fmt::print("Brendavor {}\n", BRENDAVOR_VERSION);
    } else {
        play(arguments);
    }
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "brendavor: {}\n", error.what());
    return 1;
}
