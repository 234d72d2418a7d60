#pragma once

#include "playtest/protocol.h"

namespace playtest {

/// `match`, `score`, `clock`, `stick` and `bot`.
Commands matchCommands();
/// Adds `mode` and `match` to the answer of `look`.
void describeMatch(nlohmann::json& answer);

}  // namespace playtest
