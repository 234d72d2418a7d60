/*
 * Turns a stance into joint turns and a shift of the root. `solve` sets the trunk and arms
 * directly, lowers the hips until planted feet can be reached, and then finds each leg's bend from
 * its hip and ankle. Only after that does it tumble and move the whole figure and measure its
 * clearance, to keep it out of the ground. The order matters, since each step reads the hips as
 * the earlier ones left them.
 */
#include "content/art/clips/stance.h"

#include <algorithm>
#include <cmath>

#include "content/art/figures/anatomy.h"

namespace content {
namespace {

using namespace anatomy;
using engine::fromEuler;
using engine::kForward;
using engine::kRight;
using engine::kUp;
using engine::Pose;
using engine::Quat;
using engine::turnAbout;
using engine::Vec3;

/// The thigh and the shin are equally long. A leg never quite locks, or its knee would snap straight.
constexpr float kLegBone = kThighHeight - kKneeHeight;
constexpr float kLegReach = 2 * kLegBone * 0.997f;
/// A foot this far off the ground no longer holds the hips down.
constexpr float kFreeLift = 0.1f;

/// The balls that a figure rests on when it lies down.
struct Pad {
    Joint joint;
    float radius;
    // In the joint's own frame, so it turns with the joint.
    Vec3 offset;
};
constexpr Vec3 kToe{0, -kAnkleHeight, kToeReach};
constexpr Vec3 kHeel{0, -kAnkleHeight, -kHeelReach};
// The ankles have two points without a radius, the toe and the heel, so a tilted foot touches the
// ground with the right end of its sole.
constexpr Pad kPads[] = {
    {kHips, 0.115f},         {kChest, 0.115f},         {kHead, 0.115f, {0, 0.09f, 0}},
    {kLeftShoulder, 0.05f},  {kRightShoulder, 0.05f},  {kLeftThigh, 0.08f},  {kRightThigh, 0.08f},
    {kLeftKnee, 0.05f},      {kRightKnee, 0.05f},      {kLeftWrist, 0.02f},  {kRightWrist, 0.02f},
    {kLeftAnkle, 0, kToe},   {kRightAnkle, 0, kToe},   {kLeftAnkle, 0, kHeel}, {kRightAnkle, 0, kHeel},
};

void poseArm(Pose& pose, const Limb& limb, const Arm& arm) {
    // The twist applies first, then the spread, then the forward swing. Forward is negated because
    // a turn that tips the trunk forwards would carry a hanging arm backwards.
    pose.turns[limb.root] = turnAbout(kRight, -arm.forward) * turnAbout(kForward, arm.out * limb.side) *
                            turnAbout(kUp, arm.twist * limb.side);
    // Half of the roll goes here and half to the wrist, which spreads it along the forearm.
    pose.turns[limb.middle] = turnAbout(kRight, -arm.elbow) * turnAbout(kUp, arm.roll * limb.side / 2);
    pose.turns[limb.end] = turnAbout(kUp, arm.roll * limb.side / 2);
}

Quat footTurn(const Limb& leg, const Foot& foot) {
    return fromEuler({foot.pitch, foot.splay * leg.side, 0});
}

Vec3 anklePosition(const Limb& leg, const Foot& foot) {
    const Vec3 pivot = foot.pitch > 0 ? kToe : kHeel;
    const Vec3 flat{foot.out * leg.side, foot.lift + kAnkleHeight, foot.ahead};
    // Finds where the toe or heel would be with the sole flat, then steps back from there with the
    // tilted foot, so that point stays put. At zero pitch the two terms cancel, so switching
    // pivots causes no jump.
    return flat + turnAbout(kUp, foot.splay * leg.side) * pivot - footTurn(leg, foot) * pivot;
}

Vec3 hipPosition(const Pose& pose, const Limb& leg) {
    const auto& joints = skeleton().joints;
    return joints[kHips].rest + pose.rootShift + pose.turns[kHips] * (joints[leg.root].rest - joints[kHips].rest);
}

float sinkToReach(const Pose& pose, const Limb& leg, const Foot& foot) {
    const Vec3 span = hipPosition(pose, leg) - anklePosition(leg, foot);
    // The greatest height of the hip above the ankle at this sideways distance: with a reach of
    // 0.8 and 0.3 across, about 0.74. It is zero if the foot is too far away.
    const float highest = std::sqrt(std::max(kLegReach * kLegReach - span.x * span.x - span.z * span.z, 0.0f));
    // The pull fades as the foot rises: half is left at a lift of 0.05 and nothing from 0.1.
    return std::max(span.y - highest, 0.0f) * (1 - glm::smoothstep(0.0f, kFreeLift, foot.lift));
}

void poseLeg(Pose& pose, const Limb& leg, const Foot& foot) {
    const Vec3 span = hipPosition(pose, leg) - anklePosition(leg, foot);
    // Thigh and shin form two equal right-angled triangles over half the span. The limit on the
    // span leaves a bend of about 4.4 degrees, so the knee keeps nearly 9; a foot beyond reach is
    // only pointed at.
    const float bend = glm::degrees(std::acos(std::min(glm::length(span), kLegReach) / (2 * kLegBone)));
    const Vec3 up = glm::normalize(span);
    const Vec3 forward = glm::normalize(glm::cross(turnAbout(kUp, foot.splay * leg.side) * kRight, up));
    const Quat thigh = Quat(glm::mat3(glm::cross(up, forward), up, forward)) * turnAbout(kRight, -bend);
    // Joint turns are relative to the parent, so the turn of the hips is taken out again.
    pose.turns[leg.root] = glm::conjugate(pose.turns[kHips]) * thigh;
    pose.turns[leg.middle] = turnAbout(kRight, 2 * bend);
    // Undoes the whole leg above it, so the sole keeps the angle that the stance asks for.
    pose.turns[leg.end] = glm::conjugate(thigh * pose.turns[leg.middle]) * footTurn(leg, foot);
}

}  // namespace

Stance mirrored(Stance stance) {
    for (Axes* place : {&stance.shift, &stance.leap}) place->x = -place->x;
    for (Axes* turn : {&stance.hips, &stance.chest, &stance.head, &stance.tumble}) {
        *turn = {turn->x, -turn->y, -turn->z};
    }
    // Arms and feet are measured outwards from their own side, so swapping them is enough and no
    // sign changes.
    std::swap(stance.arms.left, stance.arms.right);
    std::swap(stance.feet.left, stance.feet.right);
    return stance;
}

Pose solve(const Stance& stance) {
    Pose pose{.rootShift = stance.shift};
    pose.turns[kHips] = fromEuler(stance.hips);
    pose.turns[kSpine] = pose.turns[kChest] = fromEuler(Vec3(stance.chest) / 2.0f);
    pose.turns[kNeck] = pose.turns[kHead] = fromEuler(Vec3(stance.head) / 2.0f);
    poseArm(pose, kLeftArm, stance.arms.left);
    poseArm(pose, kRightArm, stance.arms.right);

    // The leg that needs more decides, and the other bends to make up for it.
    pose.rootShift.y -= std::max(sinkToReach(pose, kLeftLeg, stance.feet.left),
                                 sinkToReach(pose, kRightLeg, stance.feet.right));
    poseLeg(pose, kLeftLeg, stance.feet.left);
    poseLeg(pose, kRightLeg, stance.feet.right);

    // The legs are already solved relative to the hips, so they turn along rigidly and the feet
    // leave their places.
    pose.turns[kHips] = fromEuler(stance.tumble) * pose.turns[kHips];
    pose.rootShift += Vec3(stance.leap);
    const float height = clearance(pose);
    // A clearance of -0.1 raises the figure by 0.1 whatever `lying` is; one of 0.3 with `lying` at
    // 0.5 lowers it by 0.15.
    pose.rootShift.y -= height < 0 ? height : height * stance.lying;
    return pose;
}

float clearance(const Pose& pose) {
    const engine::JointPlacements placed = skeleton().place(pose);
    float lowest = placed[kHips].position.y;
    for (const auto& [joint, radius, offset] : kPads) {
        lowest = std::min(lowest, (placed[joint].position + placed[joint].rotation * offset).y - radius);
    }
    return lowest;
}

}  // namespace content
