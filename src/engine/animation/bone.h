#pragma once

#include <string_view>

#include "engine/geometry.h"
#include "engine/scene/component.h"

namespace engine {

class ClipPlayer;

/// A joint of an animated figure, seen from the world. It costs nothing until it is asked where it is.
class Bone {
public:
    Bone() = default;
    /// Searches the figure on or under `figure`; empty if it has no bone of that name.
    Bone(Object& figure, std::string_view name);

    explicit operator bool() const { return bool(player_); }

    Vec3 position() const;
    Quat rotation() const;
    /// Lasts for a frame, and turns no further than a neck could.
    void lookAt(Vec3 worldPoint) const;

private:
    Handle<ClipPlayer> player_;
    int joint_ = -1;
};

/// Keeps its object on a bone, for something that a figure carries.
class BoneFollower : public Listed<BoneFollower> {
public:
    explicit BoneFollower(Bone bone) : bone_(std::move(bone)) {}

    /// Only the frame loop calls it.
    void follow();

private:
    Bone bone_;
};

}  // namespace engine
