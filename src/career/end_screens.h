#pragma once

/// Opens the screen that settles a match of the current mode.
void openEndScreenOfMode();
