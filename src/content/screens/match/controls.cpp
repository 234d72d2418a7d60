/*
 * Builds the touch controls of the HUD and the controller object they report to.
 * `addHudController` comes first, since the pass, shoot, sprint, power and pause controls bind
 * their handlers to the listener it returns. The helpers stack up: `hinted` gives a round or
 * corner button its key and key cap, and `meter` puts a ring behind the sprint and power buttons.
 * The stick works through an `engine::Stick` instead of the listener, and the camera button leaves
 * its tap to the caller.
 */
#include "content/screens/match/controls.h"

#include "content/art/hud_pictures.h"
#include "engine/scene/scene.h"
#include "engine/ui/stick.h"
#include "engine/ui/tween_components.h"
#include "match/ball.h"
#include "presentation/hud/hud_button_listener.h"
#include "presentation/hud/key_hint.h"
#include "state/tags.h"

namespace content {
namespace {

using namespace theme;
using engine::Vec2;
using engine::Vec3;

// Added on both sides of the button: one of 92 gets a meter of 92 + 2 * 11 = 114.
constexpr float kRingWidth = 11;
constexpr BoxStyle kKeyCap{.top = engine::kWhite, .bottom = rgb(0xd5e0f2), .radius = 7, .lip = 3};

Node keyCap(Node face) {
    return stack({face.colour(kNight)}).height(27).minWidth(27).padding(6, 0, 6, 3).background(kKeyCap);
}

// Scales the contents with the button: at 120 the icon is 48, and the caption has size 22.8 in a
// width of 91.2. The face is a copy, so flattening its lip leaves the theme's own face as it was.
Node roundButton(std::string_view english, std::string_view iconName, BoxStyle face, float size) {
    face.radius = size;
    face.lip = 0;
    face.border = engine::kWhite.withAlpha(0.85f);
    face.borderWidth = 3;
    return column({icon(iconName, size * 0.4f), text(english).fontSize(size * 0.19f).width(size * 0.76f)})
        .size(size, size).padding(0, 0, 0, 4).background(face);
}

// `key` is what triggers the button, `keyName` merely what the cap shows, so the two must be
// changed together.
Node hinted(Node button, Key key, std::string_view keyName) {
    return button.key(key).child(keyHint(keyName).anchored(anchor::kBottom, {0, 14}));
}

Node meter(Node filling, float buttonSize) {
    const float size = buttonSize + 2 * kRingWidth;
    return stack({filling}).size(size, size).background({.top = kNight.withAlpha(0.6f), .radius = size});
}

Node cornerButton(std::string_view iconName) {
    return iconButton(iconName, kPlate).size(68, kTouchSize);
}

}  // namespace

HudButtonListener& addHudController(Ball& ball) {
    Object& root = engine::spawn("HUD");
    root.tag = tags::kHud;
    // The listener sits on a child, so whoever makes the canvas reaches the root through
    // `hud.object().root()`.
    Object& controller = root.addChild("HudButtonListener");
    controller.tag = tags::kHudButtonListener;
    auto& hud = controller.add<HudButtonListener>();
    hud.sphere = ball;
    return hud;
}

Node keyHint(std::string_view keyName) {
    // The label's night-coloured shadow would smudge the night-coloured letters on the light cap.
    const auto flat = [](Object& object) { object.get<engine::Label>()->shadow = engine::kClear; };
    return keyCap(literal(keyName).fontSize(16).then(flat)).with<KeyHint>();
}

Node dial(std::string_view picturePath, Colour colour) {
    return picture(picturePath, 0, 0).fill().colour(colour).then([](Object& object) {
        object.get<engine::Image>()->fill = engine::Image::Fill::Clockwise;
    });
}

// The knob goes last: it lies over the pad there, and `children().back()` picks it as the part the
// stick moves.
Node stickControl() {
    Node arrowKeys = row().gap(3).anchored(anchor::kBottom, {0, -22}).with<KeyHint>();
    for (const auto name : {"left", "up", "down", "right"}) arrowKeys.child(keyCap(icon(name, 15)));
    // The widget is larger than the pad, to catch a thumb that lands beside it.
    return stack({picture(kStickPadPicture, 204, 204), arrowKeys, picture(kStickKnobPicture, 100, 100)})
        .size(300, 280).anchored(anchor::kBottomLeft).named("Stick")
        .then([](Object& object) { object.add<engine::Stick>().knob = object.children().back(); });
}

Node passControl(HudButtonListener& hud) {
    return hinted(roundButton("PASS", "boot", kBlueFace, 120), Key::Z, "Z")
        .anchored(anchor::kBottomRight, {-190, -30}).named("Pass")
        .onPress(hud, HANDLER(HudButtonListener, passButtonPressed))
        .onRelease(hud, HANDLER(HudButtonListener, passButtonReleased));
}

Node shootControl(HudButtonListener& hud) {
    return hinted(roundButton("SHOOT", "ball", kRedFace, 140), Key::X, "X")
        .anchored(anchor::kBottomRight, {-30, -46}).named("Kick")
        .onPress(hud, HANDLER(HudButtonListener, kickButtonPressed))
        .onRelease(hud, HANDLER(HudButtonListener, kickButtonReleased));
}

Node sprintControl(HudButtonListener& hud) {
    constexpr float kSize = 92;
    return meter(dial(kRingPicture, kGreen).as(hud.sprintBar), kSize).anchored(anchor::kBottomRight, {-160, -172})
        .child(hinted(roundButton("SPRINT", "sprint", kTealFace, kSize), Key::Shift, "Shift").named("Sprint")
            .onPress(hud, HANDLER(HudButtonListener, sprintButtonPressed))
            .onRelease(hud, HANDLER(HudButtonListener, sprintButtonReleased)));
}

Node powerControl(HudButtonListener& hud) {
    constexpr float kSize = 92;
    // At scale 1.1 the button of 92 grows to 101.2, still inside its meter of 114. There and back
    // takes 0.7 seconds.
    const engine::TweenOptions throb{.seconds = 0.35f, .ease = engine::Ease::InOutSine, .loop = engine::Loop::PingPong};
    // The faint bolt marks the spot while the button is hidden; once shown, the button lies over
    // it. It acts on the press and has no release handler.
    return meter(dial(kRingPicture, kGold).as(hud.powerSliderSprite), kSize).anchored(anchor::kBottomRight, {-30, -212})
        .child(icon("bolt", 46).colour(kGold.withAlpha(0.6f)))
        .child(hinted(roundButton("POWER", "bolt", kGoldFace, kSize), Key::Space, "Space").named("Power").hidden()
            .with<engine::TweenScale>(Vec3{1}, Vec3{1.1f}, throb)
            .onPress(hud, HANDLER(HudButtonListener, powerButtonPressed)).as(hud.powerButton));
}

Node pauseControl(HudButtonListener& hud) {
    return hinted(cornerButton("pause"), Key::Escape, "Esc").anchored(anchor::kTopRight, {-20, 18})
        .onTap(hud, HANDLER(HudButtonListener, pauseButtonClicked));
}

Node cameraControl() {
    return hinted(cornerButton("camera"), Key::C, "C").anchored(anchor::kTopRight, {-100, 18});
}

}  // namespace content
