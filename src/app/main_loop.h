#pragma once

#include "platform/window.h"

namespace app {

/// Runs the assembled game in real time until it asks to quit.
void runMainLoop(platform::Window& window);

}  // namespace app
