#pragma once

#include <span>
#include <vector>

#include "engine/colour.h"
#include "engine/geometry.h"
#include "engine/render/texture.h"

namespace engine {

class ModelView;

/// A rounded box, filled with a colour that runs from top to bottom and optionally with a picture.
struct Quad {
    Rect box;
    Colour top;
    Colour bottom = top;
    float radius = 0;
    /// Above 0, only a rim of that thickness is drawn.
    float rim = 0;
    /// Blurs the outline over this distance.
    float blur = 0;
    /// Leaves the outline unsmoothed, for pictures that bring their own.
    bool hardEdged = false;
    TextureRef texture;
    Rect textureWindow{{0, 0}, {1, 1}};
};

/// The triangles of one frame's widgets, ready for the renderer.
class DrawList {
public:
    struct Vertex {
        Vec2 position, uv;
        Colour colour;
        Vec2 fromCentre, halfSize;
        Vec3 radiusSoftnessThickness;
        /// 1 to read the glyph atlas, 0 to read the batch's picture.
        float fromAtlas;
    };
    struct Batch {
        TextureRef texture;
        int vertexCount = 0;
        /// When set, the batch has no triangles and stands for what that view shows.
        const ModelView* models = nullptr;
    };

    void clear();
    /// Sets what the following quads are relative to and tinted by. `restingScale` is the pixels to a unit when no
    /// tween is scaling the widget.
    void begin(const glm::mat3& toPixels, float restingScale, Colour tint);
    float restingScale() const { return restingScale_; }
    /// The nearby point that falls on a whole pixel, which keeps text crisp.
    Vec2 snapped(Vec2 point) const;

    void add(const Quad& quad);
    /// Draws only what lies in a polygon that can be fanned out from its first corner.
    void addPart(const Quad& quad, std::span<const Vec2> polygon);
    void addModels(const ModelView& view) { batches_.push_back({.models = &view}); }

    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<Batch>& batches() const { return batches_; }

private:
    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
    glm::mat3 toPixels_{1};
    float pixelSize_ = 1;
    float restingScale_ = 1;
    Colour tint_;
};

}  // namespace engine
