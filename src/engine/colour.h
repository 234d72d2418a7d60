/*
 * A colour value with the arithmetic for tinting and blending it; nothing here clamps the
 * channels.
 */
#pragma once

#include <cstdint>

namespace engine {

/// Display colour with straight alpha; channels run from 0 to 1.
struct Colour {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Colour withAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Darker below 1, brighter above.
    constexpr Colour shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }
    // Alpha is multiplied too, so opaque white leaves the other colour unchanged.
    constexpr Colour operator*(Colour o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Colour&) const = default;
};

/// From 0xRRGGBB.
constexpr Colour rgb(std::uint32_t hex, float alpha = 1) {
    // 0xff8000 gives 1, 128 / 255 (about 0.502) and 0. Bits above the lowest 24 are ignored.
    return {((hex >> 16) & 0xff) / 255.0f, ((hex >> 8) & 0xff) / 255.0f, (hex & 0xff) / 255.0f, alpha};
}

constexpr Colour mix(Colour x, Colour y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}

inline constexpr Colour kWhite{1, 1, 1, 1};
inline constexpr Colour kBlack{0, 0, 0, 1};
// Its channels are black, so mixing towards it darkens as well as fades: halfway from white is
// grey 0.5 at alpha 0.5.
inline constexpr Colour kClear{0, 0, 0, 0};

}  // namespace engine
