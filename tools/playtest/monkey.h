#pragma once

#include <cstdint>

#include "playtest/driver.h"

namespace playtest {

/// Plays at random: taps, drags, keys, typing, the back key, trips to the background, and the shortcuts that get a
/// match over. Stops early if the game quits, and returns the number of actions taken.
///
/// Throws when the game reports a fault, shows a negative balance, or offers no way on for a minute.
int runMonkey(Driver& game, std::uint64_t seed, int actions);

}  // namespace playtest
