/*
 * Measures characters and rasterises them on demand into one shared atlas, in which a small white
 * block serves plain boxes. Advances are measured at one large size and kept for good, while
 * glyphs are cached for each pixel size. When a glyph finds no room, the atlas is marked full and
 * gives out empty glyphs until emptyAtlasIfFull resets it, after which the caller paints again.
 */
#include "engine/ui/font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <stdexcept>
#include <unordered_map>
#include <utility>

#include "engine/storage/files.h"

namespace engine::font {
namespace {

constexpr int kMeasuringSize = 512;
constexpr int kAtlasSide = 1536;
constexpr int kWhiteSide = 4;

class Face {
public:
    explicit Face(std::string_view file) {
        // If the library fails to start, font_ stays null and the throw below reports that too.
        if (TTF_WasInit() || TTF_Init() == 0) font_ = TTF_OpenFont(assetFile(file).c_str(), size_);
        if (!font_) throw std::runtime_error("cannot open the font " + assetFile(file).string());
        TTF_SetFontHinting(font_, TTF_HINTING_NONE);
    }

    bool has(char32_t character) const { return TTF_GlyphIsProvided32(font_, character); }
    // Every size shares one font object, so the result keeps its size only until the next call on
    // this face.
    TTF_Font* atSize(int size) {
        if (std::exchange(size_, size) != size) TTF_SetFontSize(font_, size);
        return font_;
    }

private:
    int size_ = kMeasuringSize;
    TTF_Font* font_ = nullptr;
};

// The fallback is opened only when the main font first lacks a character. What neither has goes to
// the main font, and hasGlyph is then false.
Face& faceOf(char32_t character) {
    static Face main("fonts/main.ttf");
    if (main.has(character)) return main;
    static Face fallback("fonts/fallback.ttf");
    return fallback.has(character) ? fallback : main;
}

/// Fills the atlas shelf by shelf.
struct Shelves {
    std::unordered_map<std::uint64_t, Glyph> glyphs;
    // Starts one clear pixel to the right of the white block, which sits on the first shelf.
    glm::ivec2 next{kWhiteSide + 1, 0};
    int shelfHeight = kWhiteSide;
    bool full = false;

    // A glyph 50 wide at x = 1500 would pass 1536, so a new shelf starts below the tallest glyph
    // of the current one. Once full is set, even glyphs that would fit are refused.
    std::optional<glm::ivec2> reserve(glm::ivec2 size) {
        if (next.x + size.x > kAtlasSide) next = {0, next.y + std::exchange(shelfHeight, 0)};
        full |= size.x > kAtlasSide || next.y + size.y > kAtlasSide;
        if (full) return {};
        shelfHeight = std::max(shelfHeight, size.y);
        return std::exchange(next, {next.x + size.x, next.y});
    }
} shelves;

Bitmap blankAtlas() {
    Bitmap bitmap{kAtlasSide, kAtlasSide, std::vector<std::uint8_t>(kAtlasSide * kAtlasSide * 4)};
    for (int y = 0; y < kWhiteSide; ++y) std::fill_n(&bitmap.pixels[y * kAtlasSide * 4], kWhiteSide * 4, 255);
    return bitmap;
}

Glyph rasterise(char32_t character, int pixelSize) {
    TTF_Font* face = faceOf(character).atSize(pixelSize);
    int left = 0, top = 0;
    TTF_GlyphMetrics32(face, character, &left, nullptr, nullptr, &top, nullptr);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        TTF_RenderGlyph32_Blended(face, character, {255, 255, 255, 255}), SDL_FreeSurface);
    if (!surface) return {};

    // A clear pixel on every side keeps the neighbours from bleeding in.
    const glm::ivec2 size{surface->w + 2, surface->h + 2};
    const auto corner = shelves.reserve(size);
    if (!corner) return {};
    Bitmap& bitmap = atlas()->edit();
    for (int y = 0; y < surface->h; ++y) {
        // The pitch counts bytes and the pointer steps over four at a time, hence the division.
        const auto* row = static_cast<const std::uint32_t*>(surface->pixels) + y * surface->pitch / 4;
        std::uint8_t* target = &bitmap.pixels[((corner->y + 1 + y) * kAtlasSide + corner->x + 1) * 4];
        // The top byte is the coverage. Copied to all four channels, it gives white already
        // multiplied by its alpha.
        for (int x = 0; x < surface->w; ++x) std::fill_n(target + x * 4, 4, row[x] >> 24);
    }
    // Up is negative, and the extra 1 is the clear border: with left 2, ascent 30 and top 24 the
    // origin is (-1, -31).
    const Vec2 origin(std::min(left, 0) - 1, -std::max(TTF_FontAscent(face), top) - 1);
    return {{origin, size}, {Vec2(*corner) / float{kAtlasSide}, Vec2(size) / float{kAtlasSide}}};
}

}  // namespace

bool hasGlyph(char32_t character) {
    return faceOf(character).has(character);
}

// A share of the text size: 256 pixels at the measuring size of 512 give 0.5.
float advance(char32_t character) {
    static std::unordered_map<char32_t, float> known;
    const auto [entry, isNew] = known.try_emplace(character);
    if (isNew) {
        int pixels = 0;
        TTF_GlyphMetrics32(faceOf(character).atSize(kMeasuringSize), character, nullptr, nullptr, nullptr, nullptr,
                           &pixels);
        entry->second = static_cast<float>(pixels) / kMeasuringSize;
    }
    return entry->second;
}

float width(std::u32string_view text) {
    float sum = 0;
    for (const char32_t character : text) sum += advance(character);
    return sum;
}

// The character fills the upper half of the key and the size the lower, so the size must not be
// negative. The reference survives later insertions but not emptyAtlasIfFull.
const Glyph& glyph(char32_t character, int pixelSize) {
    const auto [entry, isNew] = shelves.glyphs.try_emplace(std::uint64_t{character} << 32 | pixelSize);
    if (isNew) entry->second = rasterise(character, pixelSize);
    return entry->second;
}

const TextureRef& atlas() {
    static const auto texture = std::make_shared<Texture>(blankAtlas, Sampling{.mipmapped = false});
    return texture;
}

// The window has no size, so every corner reads the same point in the middle of the white block.
Rect whiteWindow() {
    return {Vec2(kWhiteSide / 2.0f / kAtlasSide), {0, 0}};
}

bool emptyAtlasIfFull() {
    if (!shelves.full) return false;
    // Glyph records and pixels must be reset together, or cached windows would show other glyphs.
    shelves = {};
    atlas()->edit() = blankAtlas();
    return true;
}

}  // namespace engine::font
