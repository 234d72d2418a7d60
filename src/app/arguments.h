#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

namespace app {

/// A command line of `--switch` and `--option VALUE` words.
class Arguments {
public:
    /// Throws `std::runtime_error` for a word that is neither, or an option without its value.
    Arguments(int count, char** words, std::initializer_list<std::string_view> switches,
              std::initializer_list<std::string_view> options);

    bool has(const std::string& name) const { return given_.contains(name); }
    std::string value(const std::string& name, const std::string& fallback = "") const {
        return has(name) ? given_.at(name) : fallback;
    }

private:
    std::map<std::string, std::string> given_;
};

}  // namespace app
