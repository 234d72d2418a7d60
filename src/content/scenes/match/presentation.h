#pragma once

class CoreGame;

namespace content {

/// Adds what the player sees of a match and plays it with: cameras, HUD, goal indicators and intro. The director
/// must sit on the main camera and know its ball.
void addMatchPresentation(CoreGame& game);

}  // namespace content
