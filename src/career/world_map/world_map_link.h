#pragma once

// What the dialogs and the video reward do to the world map, whichever of its two screens is open, if any.

/// Whether the selected continent has a team after the highest open one.
bool hasWorldMapTeamToUnlock();
/// Opens that team, saving at once, and redraws the map. Does nothing when no team is left.
void unlockNextWorldMapTeam();
/// Until the continent is chosen again, so that videos do not open one team after another.
void hideWorldMapVideoMarker();
/// The question whether to watch a video for a team was declined.
void cancelWorldMapVideoQuestion();
