/*
 * A practice HUD is laid out here, with a checklist of three lessons, a message strip and the
 * usual match controls. The HUD controller is added to the ball first, because the controls are
 * built from it and tied to its fields. The director receives handles to the ticks, pointers,
 * sheets and remaining buttons, so it can reveal them step by step. Taps go to the camera or the
 * director where a control is given a handler here.
 */
#include "content/screens/match/training_hud.h"

#include "content/art/hud_pictures.h"
#include "content/screens/match/controls.h"
#include "engine/ui/tween_components.h"
#include "match/training/player_training_manager.h"
#include "presentation/cameras/training_camera.h"
#include "presentation/hud/hud_button_listener.h"
#include "state/sprite_paths.h"

namespace content {
namespace {

using namespace theme;
using engine::Vec3;
using ObjectField = engine::Handle<Object>;

/// A kick brings the shoot and sprint buttons back, so the director hides a sheet around each instead.
Node taught(Node control, ObjectField& sheet, ObjectField& pointer) {
    // PingPong sends the pointer from offset 0 to 18 and back without end, so it keeps nodding at
    // the control.
    const engine::TweenOptions bob{.seconds = 0.4f, .ease = engine::Ease::InOutSine, .loop = engine::Loop::PingPong};
    // The pointer is a child of the control and disappears along with it, but it has its own
    // handle, so it can also be switched off alone.
    control.child(picture(kPointerPicture, 68, 68).anchored(anchor::kTop, {0, -72})
        .with<engine::TweenPosition>(Vec3{0}, Vec3{0, 18, 0}, bob).as(pointer));
    // The sheet fills its parent, which leaves the control's own anchor with the same area to
    // refer to as without a sheet.
    return stack({control}).fill().as(sheet);
}

Node lesson(std::string_view iconName, std::string_view english, ObjectField& mark) {
    // The tick starts at scale zero, so it can't be seen, and its tween is added disabled.
    // Enabling that tween is what makes the tick pop up; enabling it here would tick the lesson at
    // once.
    const auto waitForStep = [](Object& object) {
        object.localScale = Vec3{0};
        const engine::TweenOptions pop{.seconds = 0.5f, .ease = engine::Ease::OutBack};
        object.add<engine::TweenScale>(Vec3{0}, Vec3{1}, pop).setEnabled(false);
    };
    // The box around the tick has a fixed size of 34 by 34, so the row does not shift when the
    // tick grows.
    return row({
        icon(iconName, 28).colour(kSky),
        text(english).fontSize(22).alignText(0).fillWidth(),
        stack({icon("check", 26).colour(kGreen).then(waitForStep).as(mark)}).size(34, 34).background(kWell),
    }).gap(8).fillWidth();
}

}  // namespace

// Shoot and sprint are bound twice: the control itself goes to `hud.Kick` or `hud.Sprint`, and the
// sheet around it to the director. Keep the inner `as` inside the call to `taught`, or the HUD
// would be given the sheet instead of the control.
void addTrainingHud(Ball& ball, PlayerTrainingManager& director, TrainingCamera& camera) {
    HudButtonListener& hud = addHudController(ball);
    canvas(hud.object().root(), Layer::Hud, {
        column({
            lesson("boot", "PASS", director.passFlagObject),
            lesson("ball", "SHOOT", director.shootFlagObject),
            lesson("sprint", "SPRINT", director.sprintFlagObject),
        }).width(200).gap(4).padding(14, 10).background(kPlate).anchored(anchor::kTopLeft, {20, 18}),
        row({
            picture(sprites::kManagerPortrait, 72, 90),
            paragraph().fontSize(32).fillHeight().as(director.message),
        }).size(720, 104).gap(12).padding(14, 6).background(kPanel).anchored(anchor::kTop, {0, 18}),
        stickControl(),
        taught(passControl(hud), director.passButton, director.passPointer),
        taught(shootControl(hud).as(hud.Kick), director.shootButton, director.shootPointer),
        taught(sprintControl(hud).as(hud.Sprint), director.sprintButton, director.sprintPointer),
        powerControl(hud).as(director.powerButton),
        cameraControl().onTap(camera, HANDLER(TrainingCamera, changeCameraState)).as(director.cameraButton),
        pauseControl(hud),
        mainButton("Exit", "exit").anchored(anchor::kBottom, {0, -kMargin}).hidden()
            .onTap(director, HANDLER(PlayerTrainingManager, exitButtonClicked)).as(director.exitButton),
    });
}

}  // namespace content
