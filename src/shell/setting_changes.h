#pragma once

// Changes of the player's settings that more than one screen offers.

/// Shows the texts in entry `index` of `GameConstants::lang`.
void selectLanguage(int index);

/// Moves the match-length factor by `step`, wrapping within 1 to 6, stores it and returns it.
int stepMatchLength(int step);

/// Forgets every preference and every competition under way, and begins again in the menu scene.
void eraseAllProgress();
