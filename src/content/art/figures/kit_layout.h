#pragma once

#include "engine/geometry.h"

/// Where each garment lies on a kit texture, in pixels. A garment is unrolled from its right side over its front, so
/// the left half of its patch is the front and the right half the back.
namespace content::kit_layout {

inline constexpr int kPixels = 512;

inline constexpr engine::Rect kShirt{{0, 4}, {512, 216}};
inline constexpr engine::Rect kSleeve{{8, 236}, {112, 88}};
inline constexpr engine::Rect kShorts{{136, 236}, {240, 88}};
/// The shorts without their side stripe.
inline constexpr engine::Rect kSkirt{{176, 236}, {160, 88}};
inline constexpr engine::Rect kSock{{392, 236}, {112, 88}};
/// Grey on white, for the mesh to colour; from toe to heel, and the left half is the sole.
inline constexpr engine::Rect kBoot{{408, 428}, {64, 76}};
/// Plain patches: white, for what the mesh colours itself, and the kit's trim.
inline constexpr engine::Rect kPlain{{496, 376}, {0, 0}};
inline constexpr engine::Rect kTrim{{496, 464}, {0, 0}};

inline constexpr int kHighestNumber = 11;

constexpr engine::Rect numberPanel(int number) {
    return {{8 + (number - 1) % 6 * 80, 340 + (number - 1) / 6 * 88}, {64, 76}};
}

}  // namespace content::kit_layout
