#pragma once

#include "engine/ui/box.h"

/// The look that every screen shares. Lengths are in canvas units.
namespace content::theme {

using engine::BoxStyle;
using engine::Colour;
using engine::rgb;

inline constexpr Colour kNight = rgb(0x0a1a3c);
inline constexpr Colour kText = engine::kWhite;
inline constexpr Colour kSoftText = rgb(0xb4cdf5);
inline constexpr Colour kGold = rgb(0xffd23e);
inline constexpr Colour kGreen = rgb(0x7fe03f);
inline constexpr Colour kSky = rgb(0x4fb4ff);
inline constexpr Colour kRed = rgb(0xff6157);

inline constexpr float kHugeText = 72;
inline constexpr float kTitleText = 42;
inline constexpr float kBodyText = 28;
inline constexpr float kSmallText = 21;

inline constexpr float kMargin = 24;
inline constexpr float kGap = 14;
/// The smallest side of anything that a finger must hit.
inline constexpr float kTouchSize = 64;
/// The strip at the top of the menu screens that the header bar takes.
inline constexpr float kHeaderHeight = 80;

/// A raised face in one of the tones below, for buttons and tiles.
constexpr BoxStyle raised(Colour top, Colour bottom) {
    return {.top = top, .bottom = bottom, .radius = 16, .border = engine::kWhite.withAlpha(0.28f), .lip = 5,
            .shadow = 8};
}

/// Green leads on, blue is any other choice, gold deals in coins, red leaves or erases, slate stays in the background.
inline constexpr BoxStyle kGreenFace = raised(rgb(0x7bdb3a), rgb(0x2ba534));
inline constexpr BoxStyle kBlueFace = raised(rgb(0x3fa2ff), rgb(0x1d64dc));
inline constexpr BoxStyle kGoldFace = raised(rgb(0xffc531), rgb(0xf08a0c));
inline constexpr BoxStyle kRedFace = raised(rgb(0xff7061), rgb(0xd9302f));
inline constexpr BoxStyle kPurpleFace = raised(rgb(0xa678ff), rgb(0x6a3cdc));
inline constexpr BoxStyle kTealFace = raised(rgb(0x2fd3c4), rgb(0x0f8fa0));
inline constexpr BoxStyle kSlateFace = raised(rgb(0x3a5c9c), rgb(0x26427a));

inline constexpr BoxStyle kPanel{.top = rgb(0x1c4187, 0.96f), .bottom = rgb(0x0f2555, 0.96f), .radius = 24,
                                 .border = rgb(0x6aa6ff, 0.55f)};
/// A sunken area within a panel: a table row, a value, the track of a bar.
inline constexpr BoxStyle kWell{.top = rgb(0x06122e, 0.55f), .radius = 14};
/// A well that stands out: the own team's row, the chosen item.
inline constexpr BoxStyle kChosenWell{.top = rgb(0x2f7d3a, 0.9f), .bottom = rgb(0x1f6230, 0.9f), .radius = 14,
                                      .border = kGreen, .borderWidth = 3};
/// A plate that keeps text readable over the pitch.
inline constexpr BoxStyle kPlate{.top = rgb(0x0a1a3c, 0.82f), .radius = 16, .border = engine::kWhite.withAlpha(0.18f)};

}  // namespace content::theme
