#pragma once

#include "playtest/driver.h"

namespace playtest {

/// `Play` is a competent player; `Idle` takes its own kick-offs, corners and throw-ins and does nothing else.
enum class BotStyle { Off, Idle, Play };

/// Lets a bot play every match from now on, through the stick and the HUD's buttons only. It touches no menu.
void setBot(Driver& game, BotStyle style);

}  // namespace playtest
