#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// Rows from the top; four bytes a pixel in the order red, green, blue, alpha, the colour premultiplied by alpha.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

/// The bytes of a PNG file; empty if it cannot be made.
std::string encodePng(const Bitmap& bitmap);
bool savePng(const Bitmap& bitmap, const std::filesystem::path& file);

struct Sampling {
    bool repeats = false;
    bool mipmapped = true;
};

/// A picture that is painted only when something first draws it, so a game that draws nothing pays nothing.
/// Texture coordinates run from (0, 0) at its top left to (1, 1).
class Texture {
public:
    explicit Texture(std::function<Bitmap()> paint, Sampling sampling = {})
        : paint_(std::move(paint)), sampling_(sampling) {}

    const Bitmap& bitmap() const;
    Sampling sampling() const { return sampling_; }

    /// For changing the pixels, but not the size; the renderer notices by the revision.
    Bitmap& edit();
    int revision() const { return revision_; }

private:
    std::function<Bitmap()> paint_;
    mutable std::optional<Bitmap> bitmap_;
    Sampling sampling_;
    int revision_ = 0;
};

using TextureRef = std::shared_ptr<Texture>;

}  // namespace engine
