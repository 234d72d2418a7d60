/*
 * Checks the command line against two lists of accepted words and keeps what was given in a map.
 */
#include "app/arguments.h"

#include <algorithm>
#include <stdexcept>

namespace app {

Arguments::Arguments(int count, char** words, std::initializer_list<std::string_view> switches,
                     std::initializer_list<std::string_view> options) {
    for (int i = 1; i < count; ++i) {
        const std::string word = words[i];
        const bool takesValue = std::ranges::count(options, word) > 0;
        if (!takesValue && std::ranges::count(switches, word) == 0) throw std::runtime_error("unknown option " + word);
        // The increment steps onto the value, which is then taken as it stands, even if it looks
        // like an option.
        if (takesValue && ++i == count) throw std::runtime_error(word + " needs a value");
        given_[word] = takesValue ? words[i] : "";
    }
}

}  // namespace app
