/*
 * Reads one command per line from standard input and prints one JSON answer per line, all against
 * a single Driver that lives until the input ends. Empty lines get no answer. An exception that
 * reaches main is printed to standard error and makes the exit code 1.
 */
#include <cstdio>
#include <iostream>

#include "app/arguments.h"
#include "playtest/protocol.h"

namespace {

glm::ivec2 parseSize(const std::string& text) {
    glm::ivec2 size;
    // Five characters at most are read per number, so neither can overflow. "1280" alone yields
    // one number, not two, and throws.
    if (std::sscanf(text.c_str(), "%5dx%5d", &size.x, &size.y) != 2 || size.x <= 0 || size.y <= 0) {
        throw std::runtime_error("a size is written WxH");
    }
    return size;
}

}  // namespace

int main(int count, char** words) try {
    const app::Arguments arguments(count, words, {}, {"--data-dir", "--seed", "--size", "--settings"});
    if (!arguments.has("--data-dir")) {
        throw std::runtime_error("usage: playtest --data-dir DIR [--seed N] [--size WxH] [--settings FILE]");
    }
    playtest::Driver game({.dataFolder = arguments.value("--data-dir"),
                           .settingsFile = arguments.value("--settings"),
                           .seed = std::stoull(arguments.value("--seed", "1"))},
                          parseSize(arguments.value("--size", "1280x720")));
    for (std::string line; std::getline(std::cin, line);) {
        if (line.empty()) continue;
        // Bytes that are not valid UTF-8 are replaced, since dump would otherwise throw. The flush
        // lets a waiting caller read the answer before it sends more.
        std::cout << playtest::execute(game, line).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)
                  << std::endl;
    }
    return 0;
} catch (const std::exception& error) {
    std::cerr << "playtest: " << error.what() << '\n';
    return 1;
}
