#pragma once

#include <vector>

#include "engine/ui/control.h"

namespace engine {

/// The controls that a finger on their middle would reach now, in the order they are painted.
std::vector<Handle<Control>> reachableControls();

/// While an input field holds the keyboard, keys press no controls.
void setKeyboardHolder(Handle<Control> holder);
Handle<Control> keyboardHolder();

/// Hands this frame's touches and keys to the controls; only the frame loop calls it.
void routeInputToWidgets();

}  // namespace engine
