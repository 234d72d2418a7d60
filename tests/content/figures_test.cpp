/*
 * Samples animation clips over their length, places the skeleton in each pose and measures joints
 * against the ground, the grass and the ball. The two helpers turn a clip and a moment into
 * positions, which the tests then compare with each other or with a fixed point. Mesh sizes and
 * the gallery pages are checked apart from the clips.
 */
#include "content/art/clips/stance.h"
#include "content/art/figures/anatomy.h"
#include "content/art/figures/body_mesh.h"
#include "content/art/figures/head.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "shell/extras/gallery_browser.h"
#include "state/clip_names.h"
#include "state/scene_names.h"
#include "support/journey.h"

namespace {

using namespace content::anatomy;
using engine::AnimationClip;
using engine::Vec3;
using Clips = engine::Resources<AnimationClip>;
using Figures = Journey;

// Time is a fraction of the clip from 0 to 1, not a number of seconds.
engine::JointPlacements placedAt(const AnimationClip& clip, float time) {
    return skeleton().place(clip.poseAt(time));
}

// The toe is no joint of its own, so it is reached from the ankle: down by the ankle's height and
// forward by the toe's reach, both turned with the foot.
Vec3 rightToe(const AnimationClip& clip, float time) {
    const engine::JointPlacement ankle = placedAt(clip, time)[kRightAnkle];
    return ankle.position + ankle.rotation * Vec3{0, -kAnkleHeight, kToeReach};
}

TEST_F(Figures, EveryClipFlowsWithoutAJumpAndStaysOutOfTheGround) {
    launch([](Game&) {
        // Faster than a boot in a full swing; a joint that flips over or a loop with a seam goes beyond it.
        constexpr float kFastest = 30;
        // At this step the limit of 30 lets a joint move 0.125 between two samples.
        constexpr float kStepSeconds = 1 / 240.0f;
        for (const std::string& name : Clips::paths()) {
            const AnimationClip& clip = *Clips::load(name);
            const int steps = static_cast<int>(clip.seconds / kStepSeconds);
            // A loop is first compared with its own end, so the seam is tested like any other
            // step. A clip that does not loop starts from its own first pose.
            engine::JointPlacements before = placedAt(clip, clip.loops ? 1 : 0);
            for (int step = 0; step <= steps; ++step) {
                const engine::Pose pose = clip.poseAt(float(step) / steps);
                ASSERT_GT(content::clearance(pose), -0.001f) << name;
                const engine::JointPlacements now = skeleton().place(pose);
                for (std::size_t joint = 0; joint < skeleton().joints.size(); ++joint) {
                    // ASSERT leaves the lambda at the first joint that is too fast, which avoids a
                    // failure for each later sample.
                    ASSERT_LT(glm::distance(now[joint].position, before[joint].position) / kStepSeconds, kFastest)
                        << name << ", " << skeleton().joints[joint].name << " at " << float(step) / steps;
                }
                before = now;
            }
        }
    });
}

TEST_F(Figures, APlantedFootStaysOnItsSpotOfGrass) {
    launch([](Game&) {
        for (std::string_view name : {clips::kWalk, clips::kRun, clips::kSprint, clips::kEntranceWalks[0]}) {
            const AnimationClip& clip = *Clips::load(name);
            // Clips walk on the spot, so the ground covered is added. At a stride speed of 2 and a
            // length of one second, time 0.24 adds 0.48, and a planted toe must slide back by as
            // much.
            const auto onPitch = [&](float time) {
                return rightToe(clip, time) + engine::kForward * clip.strideSpeed * clip.seconds * time;
            };
            EXPECT_NEAR(onPitch(0.13f).y, 0, 0.005f) << name;
            EXPECT_LT(glm::distance(onPitch(0.13f), onPitch(0.24f)), 0.01f) << name;
        }
    });
}

TEST_F(Figures, TheBootIsAtTheBallWhenAKickSendsItOff) {
    launch([](Game&) {
        // Zero means that the toe touches the ball's surface, and a negative gap that it is
        // inside. The ball lies on the ground, so its centre is one radius up.
        const auto gap = [](const AnimationClip& clip, float time, float ballAhead) {
            constexpr float kBallRadius = 0.12f;
            return glm::distance(rightToe(clip, time), Vec3{0, kBallRadius, ballAhead}) - kBallRadius;
        };
        for (std::string_view name : {clips::kPass, clips::kShot, clips::kPowerShot}) {
            const AnimationClip& clip = *Clips::load(name);
            EXPECT_NEAR(gap(clip, clip.events.at(0).normalisedTime, 0.6f), 0, 0.05f) << name;
        }
        EXPECT_NEAR(gap(*Clips::load(clips::kGoalKick), 0.425f, 0.9f), 0, 0.05f);
    });
}

TEST(FigureMeshes, KeepToTheMatchBudgetAndHaveAHairStyleForEachFace) {
    using namespace content;
    for (Build build : {Build::Man, Build::Woman}) {
        EXPECT_EQ(hairStyles(build, Detail::Match).size(), faces(build).size());
        const std::size_t body = buildBody(build, Role::Player, Detail::Match, 7).vertices.size();
        // Each hair style is added to the body on its own, since a figure wears one at a time.
        for (const Hair& hair : hairStyles(build, Detail::Match)) {
            EXPECT_LT(body + hair.mesh->geometry().vertices.size(), 1600u);
        }
    }
}

TEST_F(Figures, EveryPageOfTheGalleryOpens) {
    launch([](Game& game) {
        engine::loadScene(scenes::kGallery);
        game.waitForScene(scenes::kGallery);
        const auto gallery = engine::findComponent<GalleryBrowser>();
        // There is one press for each page, so the last one wraps round to page 1, which the title
        // confirms.
        for (std::size_t page = 0; page < gallery->pages.size(); ++page) game.press("turnPage", "Next");
        EXPECT_TRUE(gallery->titleLabel->text().starts_with("Figures  1/"));
    });
}

}  // namespace
