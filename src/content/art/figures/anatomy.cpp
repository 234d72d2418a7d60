/*
 * Supplies the shared skeleton, with rest positions in metres measured from the ground and the
 * body's middle, not from the parent joint.
 */
#include "content/art/figures/anatomy.h"

#include "state/clip_names.h"

namespace content::anatomy {

const engine::Skeleton& skeleton() {
    // Built on the first call and kept for good, so the reference stays valid. The rows must
    // follow the order of Joint, since parents and the mesh code use its values as indices; each
    // parent stands before its children.
    static const engine::Skeleton kSkeleton{{
        {bones::kHips, -1, {0, kHipsHeight, 0}},
        {"Spine", kHips, {0, 1.06f, 0}},
        {"Chest", kSpine, {0, 1.22f, 0}},
        {"Neck", kChest, {0, 1.46f, -0.01f}},
        {bones::kHead, kNeck, {0, 1.56f, 0}},
        {"LeftShoulder", kChest, {-kArmOffset, kShoulderHeight, 0}},
        {"LeftElbow", kLeftShoulder, {-kArmOffset, kElbowHeight, 0}},
        {"LeftWrist", kLeftElbow, {-kArmOffset, kWristHeight, 0}},
        {"RightShoulder", kChest, {kArmOffset, kShoulderHeight, 0}},
        {"RightElbow", kRightShoulder, {kArmOffset, kElbowHeight, 0}},
        {"RightWrist", kRightElbow, {kArmOffset, kWristHeight, 0}},
        {"LeftThigh", kHips, {-kLegOffset, kThighHeight, 0}},
        {"LeftKnee", kLeftThigh, {-kLegOffset, kKneeHeight, 0}},
        {"LeftAnkle", kLeftKnee, {-kLegOffset, kAnkleHeight, 0}},
        {"RightThigh", kHips, {kLegOffset, kThighHeight, 0}},
        {"RightKnee", kRightThigh, {kLegOffset, kKneeHeight, 0}},
        {"RightAnkle", kRightKnee, {kLegOffset, kAnkleHeight, 0}},
        {bones::kRightHand, kRightWrist, {kArmOffset - 0.13f, kWristHeight - 0.08f, 0}},
    }};
    return kSkeleton;
}

}  // namespace content::anatomy
