#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "engine/geometry.h"
#include "engine/render/mesh.h"

namespace engine {

/// How each joint is turned relative to its parent, and how far the root joint has left its resting place.
struct Pose {
    std::array<Quat, kMaxJoints> turns;
    Vec3 rootShift;
};

/// Where a joint is in the figure's own space.
struct JointPlacement {
    Vec3 position;
    Quat rotation;
};

using JointPlacements = std::array<JointPlacement, kMaxJoints>;

/// A hierarchy of at most `kMaxJoints` joints. The root comes first and every parent before its children. At rest no
/// joint is turned.
struct Skeleton {
    struct Joint {
        std::string_view name;
        int parent;
        /// In the figure's own space.
        Vec3 rest;
    };

    std::vector<Joint> joints;

    /// The index of the joint with that name, or -1.
    int find(std::string_view name) const;
    JointPlacements place(const Pose& pose) const;
    /// `from` at share 0, `to` at share 1.
    Pose blend(const Pose& from, const Pose& to, float share) const;
};

}  // namespace engine
