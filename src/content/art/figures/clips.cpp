/*
 * Registers named animation clips in the engine's resource store, each with its timing and, for
 * some, events, and with a pose function that returns a default pose whatever the time.
 */
#include "engine/animation/animation_clip.h"
#include "engine/scene/resources.h"
#include "state/clip_names.h"

namespace content {

void defineClips() {
    using namespace clips;
    // `clip` is a copy, so its pose function can be replaced before the factory captures it by
    // value. Each run of the factory then makes a clip object of its own and depends on nothing in
    // the rows below.
    const auto define = [](std::string_view name, engine::AnimationClip clip) {
        clip.poseAt = [](float) { return engine::Pose{}; };
        engine::Resources<engine::AnimationClip>::define(
            name, [clip] { return std::make_shared<engine::AnimationClip>(clip); });
    };
    for (auto name : {kWalk, kRun, kSprint, kIdle, kReady, kDejection, kFlail, kKeeperStance, kKeeperWalk, kKeeperHold})
        define(name, {1, true});
    for (auto name : kIdles) define(name, {3, true});
    // Rests leave out the flag that the idles of the same length set.
    for (auto name : kRests) define(name, {3});
    for (auto name : kCelebrations) define(name, {3, true});
    for (auto name : kEntranceWalks) define(name, {1, true});
    for (auto name : kDances) define(name, {2, true});
    define(kPass, {.seconds = 0.5f, .events = {{clip_events::kPass, 0.4f}}});
    define(kShot, {.seconds = 0.7f, .events = {{clip_events::kShoot, 0.36f}}});
    define(kPowerShot, {.seconds = 0.9f, .events = {{clip_events::kShoot, 0.38f}}});
    define(kThrowIn, {.seconds = 1.1f, .events = {{clip_events::kThrow, 0.6f}}});
    define(kSlide, {.seconds = 0.9f, .events = {{clip_events::kTackle, 0.4f}}});
    define(kInjuryFall, {1.1f});
    for (auto name : {kCatchLow, kCatchHigh}) define(name, {0.8f});
    for (auto name : {kDiveLeftLow, kDiveLeftHigh, kDiveRightLow, kDiveRightHigh})
        define(name, {.seconds = 1.3f, .events = {{clip_events::kHitGround, 0.42f}}});
    for (auto name : {kKeeperThrow, kGoalKick}) define(name, {1.2f});
}

}  // namespace content
