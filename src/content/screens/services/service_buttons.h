#pragma once

#include "content/screens/kit.h"

/// Icon buttons that bring their own behaviour, for any screen to place.
namespace content {

Node shareButton();
Node moreGamesButton();

}  // namespace content
