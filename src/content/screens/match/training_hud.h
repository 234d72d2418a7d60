#pragma once

class Ball;
class PlayerTrainingManager;
class TrainingCamera;

namespace content {

/// Builds the training's HUD and hands the director its parts.
void addTrainingHud(Ball& ball, PlayerTrainingManager& director, TrainingCamera& camera);

}  // namespace content
