#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/skeleton.h"

namespace engine {

/// A movement. Clips are resources, and their names are their paths.
struct AnimationClip {
    struct Event {
        std::string_view name;
        /// From 0 at the clip's start to 1 at its end.
        float normalisedTime;
    };

    float seconds = 1;
    /// A clip that does not loop holds its last pose.
    bool loops = false;
    /// The ground speed in m/s that a walk or run is made for; 0 for any other clip. Such a clip plays faster or slower
    /// to keep pace with its object, and takes up the stride of the one that it follows.
    float strideSpeed = 0;
    std::vector<Event> events;
    /// The pose at a normalised time from 0 to 1.
    std::function<Pose(float)> poseAt;
};

using AnimationClipRef = std::shared_ptr<const AnimationClip>;

}  // namespace engine
