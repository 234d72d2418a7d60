#pragma once

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <string>

#include "playtest/driver.h"

namespace playtest {

/// The words that follow a command. Reading one that is missing or malformed throws.
class Words {
public:
    explicit Words(const std::string& line) : stream_(line) {}

    template <class T = std::string>
    T next() {
        T value{};
        if (!(stream_ >> value)) throw std::runtime_error("an argument is missing or malformed");
        return value;
    }
    template <class T>
    T choose(const std::map<std::string, T>& choices) {
        const std::string word = next();
        if (!choices.contains(word)) throw std::runtime_error("unexpected word " + word);
        return choices.at(word);
    }
    /// All that is left, blanks included; may be empty.
    std::string rest();

private:
    std::istringstream stream_;
};

/// Carries out a command and adds its results, if any, to `answer`.
using Command = std::function<void(Driver& game, Words& words, nlohmann::json& answer)>;
using Commands = std::map<std::string, Command>;

/// The answer to one line of the protocol: {"ok": true, ...} or {"ok": false, "error": ...}.
nlohmann::json execute(Driver& game, const std::string& line);

}  // namespace playtest
