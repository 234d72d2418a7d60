/*
 * Gives the world placement of a named joint by combining the figure's own transform with the
 * joint's placement from its `ClipPlayer`, and lets an object be moved there each frame.
 */
#include "engine/animation/bone.h"

#include "engine/animation/clip_player.h"
#include "engine/scene/object.h"

namespace engine {

Bone::Bone(Object& figure, std::string_view name) {
    const Handle<ClipPlayer> player = figure.getInChildren<ClipPlayer>();
    if (player) joint_ = player->skeleton().find(name);
    // The player is kept only if the joint was found, so testing the handle covers both. The other
    // methods need a bone that is not empty.
    if (joint_ >= 0) player_ = player;
}

Vec3 Bone::position() const {
    return player_->object().toWorld(player_->placement(joint_).position);
}

Quat Bone::rotation() const {
    return player_->object().rotation() * player_->placement(joint_).rotation;
}

void Bone::lookAt(Vec3 worldPoint) const {
    // The player compares the point with joint placements, which are in the figure's own space.
    player_->aim(joint_, player_->object().toLocal(worldPoint));
}

void BoneFollower::follow() {
    if (!bone_) return;
    object().setPosition(bone_.position());
    object().setRotation(bone_.rotation());
}

}  // namespace engine
