#pragma once

#include <span>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace engine {

/// A component that poses skinned meshes.
class Skin : public Component {
public:
    /// For each joint, the matrix from the mesh's rest pose to the present one, in the mesh's own space.
    virtual std::span<const Mat4> skinningMatrices() = 0;
};

/// Draws a mesh where its object stands.
class MeshRenderer : public Listed<MeshRenderer> {
public:
    MeshRenderer(MeshRef shape, std::vector<MaterialRef> surfaces)
        : mesh(std::move(shape)), materials(std::move(surfaces)) {}
    MeshRenderer(MeshRef shape, MaterialRef surface) : mesh(std::move(shape)), materials{std::move(surface)} {}

    MeshRef mesh;
    /// One for each part of the mesh.
    std::vector<MaterialRef> materials;
    Handle<Skin> skin;
    /// Throws a shadow on the ground, the plane y = 0.
    bool castsShadow = false;
    /// A coarser mesh to throw the shadow with, on the same skin.
    MeshRef shadowMesh;
    /// When set, the mesh is left out for a camera that stands where this says no.
    std::function<bool(Vec3 eye)> isSeenFrom;
};

}  // namespace engine
