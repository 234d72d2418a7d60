/*
 * Writes bitmaps as PNG, to memory or to a file, through one shared helper, and paints a texture's
 * bitmap when it is first asked for.
 */
#include "engine/render/texture.h"

#include <SDL_image.h>

namespace engine {

namespace {

bool writePng(const Bitmap& bitmap, SDL_RWops* destination) {
    // The surface borrows the pixels rather than copying them, so the bitmap must outlive it.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bitmap.pixels.data()), bitmap.width, bitmap.height,
                                           32, bitmap.width * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    // The 0 leaves the stream open for its owner to close, which lets encodePng still ask how far
    // it was written.
    return surface && destination && IMG_SavePNG_RW(surface.get(), destination, 0) == 0;
}

using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

}  // namespace

std::string encodePng(const Bitmap& bitmap) {
    // Room enough even for pixels that do not compress.
    std::string bytes(2 * bitmap.pixels.size() + 1024, '\0');
    const Stream stream(SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    return writePng(bitmap, stream.get()) ? bytes.substr(0, SDL_RWtell(stream.get())) : "";
}

bool savePng(const Bitmap& bitmap, const std::filesystem::path& file) {
    return writePng(bitmap, Stream(SDL_RWFromFile(file.c_str(), "wb"), SDL_RWclose).get());
}

const Bitmap& Texture::bitmap() const {
    if (!bitmap_) bitmap_ = paint_();
    return *bitmap_;
}

Bitmap& Texture::edit() {
    bitmap();
    // The revision rises before the caller writes, so changes made through a reference kept past
    // the next draw go unnoticed.
    ++revision_;
    return *bitmap_;
}

}  // namespace engine
