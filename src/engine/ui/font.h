#pragma once

#include <string_view>

#include "engine/geometry.h"
#include "engine/render/texture.h"

/// The game's typeface, with a fallback for Chinese and Japanese. Measuring needs no renderer.
namespace engine::font {

/// In text sizes: the distance between two lines, and from the top of a line to its baseline.
inline constexpr float kLineHeight = 1.2f;
inline constexpr float kBaseline = 0.955f;

bool hasGlyph(char32_t character);
/// In text sizes.
float advance(char32_t character);
float width(std::u32string_view text);

struct Glyph {
    /// In pixels, from the pen on the baseline.
    Rect box;
    Rect atlasWindow;
};

/// Puts the glyph into the atlas if it is not there yet.
const Glyph& glyph(char32_t character, int pixelSize);
const TextureRef& atlas();
/// A part of the atlas that is plain white.
Rect whiteWindow();
/// Empties the atlas if it ran out of room, and says so: what was painted from it must then be painted again.
bool emptyAtlasIfFull();

}  // namespace engine::font
