#pragma once

#include "engine/scene/object.h"

// The header bar lies over every menu screen, so what it opens cannot know which screen is underneath. These keep
// exactly one full screen showing all the same.

void closeFullScreens();

/// Destroys the root of a pop-up, and opens the main menu if no full screen lies under it.
void closeOntoScreenOrMainMenu(engine::Object& popUp);
