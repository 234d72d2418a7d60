#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

#include "engine/colour.h"
#include "engine/geometry.h"
#include "engine/render/texture.h"

struct _cairo;

namespace content {

/// Paints a picture out of shapes. Add shapes, then fill, stroke or clip: `painter.circle({8, 8}, 4).fill(red)`.
/// A shape stays until the next one is begun, so it can be filled and then stroked.
class Painter {
public:
    using Vec2 = engine::Vec2;
    using Colour = engine::Colour;

    explicit Painter(_cairo* context) : cr_(context) {}

    /// Outline commands with absolute coordinates: M x y, L x y, H x, V y, Q cx cy x y, C c1x c1y c2x c2y x y, Z,
    /// O x y radius (a circle), A x y radius from to (an arc, clockwise in degrees from the right) and
    /// R x y width height radius (a rounded rectangle). Further numbers repeat the last command; after M, they draw
    /// lines.
    Painter& path(std::string_view commands);
    Painter& rect(Vec2 origin, Vec2 size, float radius = 0);
    Painter& circle(Vec2 centre, float radius);
    Painter& ellipse(Vec2 centre, Vec2 radii);
    Painter& polygon(const std::vector<Vec2>& corners);
    Painter& star(Vec2 centre, float radius, int points = 5, float innerShare = 0.45f);
    /// In the game's typeface, centred on `centre`; squeezed if wider than `maxWidth`.
    Painter& text(std::string_view words, Vec2 centre, float size, float maxWidth = 1e9f);

    /// Where outlines overlap an even number of times there is a hole, except in text.
    Painter& fill(Colour colour);
    Painter& fill(Vec2 from, Colour first, Vec2 to, Colour second);
    Painter& fillRadial(Vec2 centre, float radius, Colour inner, Colour outer);
    /// Fills with a PNG file stretched over a rectangle. Throws if the file cannot be read.
    Painter& fillWithPicture(const std::filesystem::path& png, engine::Rect place);
    Painter& stroke(Colour colour, float width);
    /// Makes the shape transparent again.
    Painter& erase();
    Painter& clip();
    Painter& clear(Colour colour);

    Painter& translate(Vec2 offset);
    Painter& scale(Vec2 factor);
    Painter& rotate(float clockwiseDegrees);
    /// Undoes the clipping, moving, scaling and turning of `steps` afterwards.
    Painter& scoped(const std::function<void()>& steps);

private:
    void beginShape();
    void addRect(Vec2 origin, Vec2 size, float radius);
    void addPathCommand(char command, const float* numbers);

    _cairo* cr_;
    bool shapeUsed_ = false;
};

using Painting = std::function<void(Painter&)>;

engine::Bitmap paintBitmap(int width, int height, const Painting& painting);
/// The painting runs when the texture is first drawn, so it must capture by value.
engine::TextureRef paintedTexture(int width, int height, Painting painting, engine::Sampling sampling = {});
/// Makes a painted texture the resource at `path`.
void definePicture(std::string_view path, int width, int height, Painting painting, engine::Sampling sampling = {});

}  // namespace content
