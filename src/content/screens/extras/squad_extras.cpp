/*
 * Builds three dialogs, for the player's name, his set-up and the kit slider, and registers them
 * as templates, so nothing is created until one is instantiated. A builder first puts its
 * behaviour on the root, then lays out a panel whose handlers and `as` slots point into that
 * behaviour. Behaviour and panel thus share one root and go together when it is destroyed.
 */
#include "content/screens/squad/squad_pieces.h"
#include "engine/scene/scene.h"
#include "squad/extras/setup_my_player_values.h"
#include "squad/extras/team_player_name_list.h"
#include "squad/extras/uniform_color_change.h"
#include "state/template_paths.h"

namespace content {
namespace {

using namespace theme;

// Destroys the button's root object rather than the panel, which also removes the shade and the
// behaviour beside it.
Node dismissButton() {
    return closeButton().onTap("dismiss", [](Object& button) { button.root().destroy(); });
}

void buildOwnName(Object& root) {
    auto& editor = root.add<TeamPlayerNameList>();
    dialog(root, dialogPanel({
        title("Your name"),
        ownShirt(170, "10"),
        row({
            inputField(16).fillWidth().as(editor.playerName).onTap(editor, HANDLER(TeamPlayerNameList, edittingMyName)),
            iconButton("pencil").as(editor.saveName).onTap(editor, HANDLER(TeamPlayerNameList, UpdateMyName)),
        }).gap(8).fillWidth(),
        dismissButton(),
    }));
}

void buildPlayerSetUp(Object& root) {
    auto& setUp = root.add<SetupMyPlayerValues>();
    dialog(root, dialogPanel({
        ownTeamBadge(72),
        ownShirt(170, "10"),
        row({
            button("Gym", "dumbbell").fillWidth().onTap(setUp, HANDLER(SetupMyPlayerValues, playerGymButton)),
            button("Kit", "shirt").fillWidth().onTap(setUp, HANDLER(SetupMyPlayerValues, editPlayerButton)),
        }).gap(kGap).fillWidth(),
        dismissButton(),
    }));
}

void buildKitSlider(Object& root) {
    auto& change = root.add<UniformColorChange>();
    dialog(root, dialogPanel({
        title("Kit"),
        ownShirt(170, "10"),
        stack({progressBar(kSky, 28)}).height(kTouchSize).fillWidth().then([&change](Object& track) {
            // The step runs once the track has its children, so the search can find the image
            // inside the progress bar.
            change.speedSet = track.add<engine::Slider>();
            change.speedSet->filling = track.getInChildren<engine::Image>();
        }),
        dismissButton(),
    }));
}

}  // namespace

void defineSquadExtras() {
    engine::defineTemplate(templates::kOwnName, buildOwnName);
    engine::defineTemplate(templates::kPlayerSetUp, buildPlayerSetUp);
    engine::defineTemplate(templates::kKitSlider, buildKitSlider);
}

}  // namespace content
