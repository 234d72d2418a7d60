/*
 * Lays a heading and a Continue button over the victory stage; a tap on the button, or Escape,
 * goes to the celebration listener on the same root.
 */
#include "career/progress/player_celebration_menu_listener.h"
#include "content/scenes/victory_stage.h"
#include "content/screens/kit.h"
#include "engine/scene/scene.h"
#include "state/scene_names.h"

namespace content {
namespace {

void buildVictoryScene() {
    addVictoryStage();

    Object& root = engine::spawn("Celebration");
    auto& celebration = root.add<PlayerCelebrationMenuListener>();
    // Sits 0.7 of the way across, towards the team's side of the screen.
    Node heading = headline("Champions!").colour(theme::kGold).anchored({0.7f, 0}, {0, theme::kMargin});
    Node leave =
        mainButton("Continue", "home").key(Key::Escape).anchored(anchor::kBottomRight, engine::Vec2{-theme::kMargin});
    // The listener must exist by now, since the button is stored in its field.
    leave.as(celebration.backButton).onTap(celebration, HANDLER(PlayerCelebrationMenuListener, backButtonClicked));
    canvas(root, Layer::Screen, {heading, leave});
}

}  // namespace

void defineVictoryScene() {
    engine::defineScene(scenes::kVictory, buildVictoryScene);
}

}  // namespace content
