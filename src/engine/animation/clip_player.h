#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/render/mesh_renderer.h"

namespace engine {

/// Plays clips on a skeleton. A frame only moves the time on; the pose is worked out when something draws the figure or
/// asks for a bone.
class ClipPlayer : public Skin {
public:
    /// The skeleton must outlive the player.
    explicit ClipPlayer(const Skeleton& skeleton) : skeleton_(skeleton) {}

    static const std::vector<ClipPlayer*>& running() { return running_; }

    float speed = 1;
    /// Plays on while the game is paused.
    bool unscaled = false;

    /// Starts the clip with that name, at once or fading over from the present pose. An unknown name is a fault.
    void play(std::string_view name) { crossFade(name, 0); }
    void crossFade(std::string_view name, float fadeSeconds = 0.3f);
    /// It was the last to be started, and it loops or has not reached its end.
    bool isPlaying(std::string_view name) const;

    /// The clip that was started last; null, and an empty name, before the first.
    const AnimationClip* clip() const { return layers_.empty() ? nullptr : layers_.back().clip.get(); }
    const std::string& clipName() const { return clipName_; }
    /// 0 at the start of that clip and 1 at the end of one pass; it goes on growing after that.
    float normalisedTime() const { return layers_.empty() ? 0 : layers_.back().time; }
    void setNormalisedTime(float time);

    const Skeleton& skeleton() const { return skeleton_; }
    const JointPlacement& placement(int joint);
    /// Turns a joint's forward axis towards a point in the figure's own space, as far as a neck could. The joint goes
    /// back to its clip unless this is asked for again every frame.
    void aim(int joint, Vec3 point);

    std::span<const Mat4> skinningMatrices() override;

    /// Moves the time on by a frame; only the frame loop calls it.
    void advance();

private:
    struct Layer {
        AnimationClipRef clip;
        float time = 0;
        /// Added to `time` for the pose only, so that a change of gait does not break step.
        float stridePhase = 0;
        float fadeSeconds = 0;
        float weight = 1;
    };
    struct Aim {
        int joint;
        Vec3 point;
        float weight = 0;
        bool renewed = true;
    };

    void noteRunning(bool running) final;
    void followGroundSpeed(float seconds);
    void advanceAim(float seconds);
    Pose blendedPose() const;
    void evaluate();

    static inline std::vector<ClipPlayer*> running_;

    const Skeleton& skeleton_;
    /// Oldest first; each fades in over all before it.
    std::vector<Layer> layers_;
    std::string clipName_;
    std::optional<Aim> aim_;
    Vec3 lastPosition_;
    float groundSpeed_ = 0;
    JointPlacements placements_;
    bool placementsAreStale_ = true;
    /// Empty while stale.
    std::vector<Mat4> matrices_;
};

}  // namespace engine
