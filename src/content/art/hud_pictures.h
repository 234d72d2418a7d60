#pragma once

#include <string_view>

#include "engine/scene/object.h"

namespace content {

inline constexpr std::string_view kRingPicture = "Hud/Ring";
inline constexpr std::string_view kStickPadPicture = "Hud/StickPad";
inline constexpr std::string_view kStickKnobPicture = "Hud/StickKnob";
inline constexpr std::string_view kDialPicture = "Hud/Dial";
inline constexpr std::string_view kNeedlePicture = "Hud/Needle";
/// A fat arrow that points down.
inline constexpr std::string_view kPointerPicture = "Hud/Pointer";

/// Lays golden chevrons on the grass, `length` metres long, that point and pulse along the object's forward axis.
engine::Object& addChevrons(engine::Object& parent, engine::Vec3 position, float length);

}  // namespace content
