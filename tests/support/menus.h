#pragma once

#include "support/journey.h"

// The steps through the menus that every journey shares.

/// From the splash past the title. The screen that follows depends on what is stored.
void passTitle(Game& game);
/// From the splash to the main menu, as for a player who has chosen a team; by default the one already stored.
void reachMainMenu(Game& game);
void reachMainMenu(Game& game, std::string_view region, int teamIndex);
/// From the versus screen into the match scene.
void startMatch(Game& game);
/// Waits for the main menu to come within reach.
void waitForMainMenu(Game& game);

/// Whether exactly one full screen is showing, made from that template.
testing::AssertionResult showsOnlyScreen(std::string_view templatePath);
