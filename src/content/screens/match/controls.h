#pragma once

#include "content/screens/kit.h"

class Ball;
class HudButtonListener;

/// The on-screen controls that the match and the training share. Each is anchored to its place on the screen.
namespace content {

/// Spawns the root of a HUD, which is yet to be made a canvas, with its controller under it.
HudButtonListener& addHudController(Ball& ball);

/// A key cap that is shown until a finger touches the screen.
Node keyHint(std::string_view keyName);

Node stickControl();
/// `as` a label gives the pass button's caption.
Node passControl(HudButtonListener& hud);
Node shootControl(HudButtonListener& hud);
/// With the sprint bar as a ring around it.
Node sprintControl(HudButtonListener& hud);
/// The power meter, and on it the button that comes up when a power shot may be armed.
Node powerControl(HudButtonListener& hud);
Node pauseControl(HudButtonListener& hud);
/// It needs an `onTap`.
Node cameraControl();

/// A picture that fills its parent and shows clockwise as much as its `fillAmount` says.
Node dial(std::string_view picturePath, engine::Colour colour);

}  // namespace content
