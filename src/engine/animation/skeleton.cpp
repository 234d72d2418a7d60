/*
 * Turns poses, which hold each joint's turn relative to its parent, into placements in the
 * figure's space, and blends two poses before that is done.
 */
#include "engine/animation/skeleton.h"

#include <algorithm>

namespace engine {

int Skeleton::find(std::string_view name) const {
    const auto found = std::ranges::find(joints, name, &Joint::name);
    return found == joints.end() ? -1 : static_cast<int>(found - joints.begin());
}

JointPlacements Skeleton::place(const Pose& pose) const {
    JointPlacements placed;
    // The root has no parent to build on, so the skeleton needs at least one joint.
    placed[0] = {joints[0].rest + pose.rootShift, pose.turns[0]};
    for (std::size_t i = 1; i < joints.size(); ++i) {
        const Joint& joint = joints[i];
        const JointPlacement& parent = placed[joint.parent];
        // The offset between the two rest positions is turned with the parent, which keeps its
        // length. The parent's placement is already final because parents come first.
        placed[i] = {parent.position + parent.rotation * (joint.rest - joints[joint.parent].rest),
                     parent.rotation * pose.turns[i]};
    }
    return placed;
}

Pose Skeleton::blend(const Pose& from, const Pose& to, float share) const {
    Pose mixed{.rootShift = lerp(from.rootShift, to.rootShift, share)};
    for (std::size_t i = 0; i < joints.size(); ++i) mixed.turns[i] = slerp(from.turns[i], to.turns[i], share);
    return mixed;
}

}  // namespace engine
