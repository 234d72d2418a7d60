#include "engine/render/texture.h"

#include <SDL_image.h>

namespace engine {

bool savePng(const Bitmap& bitmap, const std::filesystem::path& file) {
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bitmap.pixels.data()), bitmap.width, bitmap.height,
                                           32, bitmap.width * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

const Bitmap& Texture::bitmap() const {
    if (!bitmap_) bitmap_ = paint_();
    return *bitmap_;
}

Bitmap& Texture::edit() {
    bitmap();
    ++revision_;
    return *bitmap_;
}

}  // namespace engine
