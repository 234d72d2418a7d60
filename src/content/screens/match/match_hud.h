#pragma once

class CoreGame;
class InGameCameraScript;

namespace content {

/// Builds the HUD and hands the director its parts.
void addMatchHud(CoreGame& game, InGameCameraScript& cameras);
/// Builds the panel of the intro. The director's action buttons and goal indicators must exist.
void addIntroPanel(CoreGame& game);

}  // namespace content
