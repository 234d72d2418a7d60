#pragma once

class HudButtonListener;
class PlayerTrainingManager;
class TrainingCamera;

namespace content {

/// Builds the training's HUD on the controller's object, and hands the director its parts.
void addTrainingHud(HudButtonListener& hud, PlayerTrainingManager& director, TrainingCamera& camera);

}  // namespace content
