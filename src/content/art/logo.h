#pragma once

#include <string_view>

namespace content {

/// The game's name with its ball-shaped bomb; 1024 by 400.
inline constexpr std::string_view kLogoPicture = "Theme/Logo";
/// The ball-shaped bomb alone; square.
inline constexpr std::string_view kEmblemPicture = "Theme/Emblem";
/// Beams of floodlight on a night-blue ground, to cover a screen that has no scene behind it.
inline constexpr std::string_view kBackdropPicture = "Theme/Backdrop";

class Painter;
/// With radius 100, about the origin.
void paintFootball(Painter& painter);

void defineLogo();

}  // namespace content
