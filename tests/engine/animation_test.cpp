/*
 * Runs an Animator and a ClipPlayer on a stick of two joints and checks which state wins, how
 * poses fade, when events fire and how bones follow. Each clip holds one constant lean, so the
 * measured angle shows how far a fade has come. Tests set parameters, call run to let frames pass,
 * and then read the animator, the player, the diary or the counters.
 */
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/animation/bone.h"
#include "engine/animation/clip_player.h"
#include "engine/clock.h"
#include "engine/frame.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"

namespace {

using namespace engine;
using testing::ElementsAre;

// Root has no parent, hence -1, and Tip sits one unit above joint 0, so the position of Tip gives
// the lean directly.
const Skeleton kStick{{{"Root", -1, {}}, {"Tip", 0, kUp}}};

struct Diary : StateHook {
    Diary(std::vector<std::string>& log, std::string name) : entries(log), state(std::move(name)) {}
    void onStateEnter(Animator&) override { entries.push_back("enter " + state); }
    void onStateExit(Animator&) override { entries.push_back("exit " + state); }

    std::vector<std::string>& entries;
    std::string state;
};

struct Animation : testing::Test {
    Animation() {
        define("stand", {.loops = true}, 0);
        define("bow", {.events = {{"greet", 0.5f}}}, 90);
        define("nod", {.loops = true, .events = {{"greet", 0.5f}}}, 20);
        define("march", {.loops = true, .strideSpeed = 2}, 0);
        animator.onEvent("greet", [this] { ++greetings; });
    }
    // The world goes before the diary and the counters do, because its objects refer to them. The
    // time scale is global and would otherwise stay as a test left it.
    ~Animation() override {
        setTimeScale(1);
        world().clearAll();
    }

    /// A clip of one second in which the stick leans forward all the time.
    void define(std::string_view name, AnimationClip clip, float degrees) {
        // The clip holds a pointer to this fixture, so the names have to be defined anew for each
        // test.
        clip.poseAt = [this, degrees](float) {
            ++posesWorkedOut;
            return Pose{.turns = {turnAbout(kRight, degrees)}};
        };
        Resources<AnimationClip>::define(name, [clip] { return std::make_shared<AnimationClip>(clip); });
    }

    static void run(int frames) {
        while (frames-- > 0) runFrame();
    }

    // Declared ahead of the animator, whose hooks take a reference to it while the members are
    // being initialised.
    std::vector<std::string> diary;
    int greetings = 0;
    int posesWorkedOut = 0;
    Object& figure = spawn("Figure");
    ClipPlayer& player = figure.add<ClipPlayer>(kStick);
    // The order is the priority: act wins over move when both are set, and rest has no condition,
    // so it applies when neither is.
    Animator& animator = figure.add<Animator>(std::vector<AnimatorState>{
        {.name = "act",
         .when = "act",
         .clips = {"bow", "nod"},
         .chosenBy = "which",
         .fadeSeconds = 0.2f,
         .hooks = {std::make_shared<Diary>(diary, "act")}},
        {.name = "move", .when = "move", .clips = {"stand", "march"}, .chosenBy = "which", .keepsChoosing = true},
        {.name = "rest", .clips = {"stand"}, .hooks = {std::make_shared<Diary>(diary, "rest")}},
    });
};

TEST_F(Animation, TheFirstStateAskedForBeginsAtOnceAndOnlyThePoseFades) {
    run(30);
    animator.setBool("move", true);
    animator.setBool("act", true);
    run(1);
    EXPECT_EQ(animator.currentState().name, "act");
    EXPECT_EQ(animator.currentState().normalisedTime, 0);
    EXPECT_THAT(diary, ElementsAre("enter rest", "exit rest", "enter act"));

    const Bone tip(figure, "Tip");
    // Measured after 0, 6 and 12 frames: the fade of 0.2 seconds is half done at 45 degrees and
    // complete at 90.
    for (float degrees : {0, 45, 90}) {
        EXPECT_NEAR(angleBetween(tip.position(), kUp), degrees, 1);
        run(6);
    }
}

TEST_F(Animation, AClipIsChosenOnEntryUnlessTheStateKeepsChoosing) {
    animator.setBool("act", true);
    animator.setBool("move", true);
    run(1);
    // The value lies beyond both clip lists. The state act keeps the bow it chose on entry, while
    // move shows march as soon as it is entered.
    animator.setFloat("which", 7);
    run(1);
    EXPECT_EQ(player.clipName(), "bow");

    animator.setBool("act", false);
    run(1);
    EXPECT_EQ(player.clipName(), "march");
    animator.setFloat("which", 0);
    run(1);
    EXPECT_EQ(player.clipName(), "stand");
}

TEST_F(Animation, AnEventFiresOnceAPassAndNotWhilePaused) {
    animator.setBool("act", true);
    // Stops one frame short of the greeting in the middle of the one-second clip, so an event let
    // through by the pause would show.
    run(29);
    setTimeScale(0);
    run(60);
    EXPECT_EQ(greetings, 0);
    setTimeScale(1);
    run(180);
    EXPECT_EQ(greetings, 1);
    EXPECT_FALSE(player.isPlaying("bow"));

    animator.setBool("act", false);
    run(1);
    animator.setBool("act", true);
    animator.setFloat("which", 1);
    // Three seconds of a looping clip give three greetings on top of the one from the bow, hence
    // 4.
    run(180);
    EXPECT_EQ(greetings, 4);
    EXPECT_TRUE(player.isPlaying("nod"));
}

TEST_F(Animation, AGaitKeepsPaceWithItsObject) {
    animator.setBool("move", true);
    animator.setFloat("which", 1);
    for (int frame = 0; frame < 2 * kFramesPerSecond; ++frame) {
        // Moves at 3 units a second for two seconds, 6 in all. One pass of march covers 2 units,
        // so the clip runs through three times.
        figure.moveBy(kForward * 3.0f * kFrameSeconds);
        run(1);
    }
    EXPECT_NEAR(player.normalisedTime(), 3, 0.1f);
}

TEST_F(Animation, NoPoseIsWorkedOutUntilSomethingFollowsABone) {
    animator.setBool("act", true);
    run(20);
    EXPECT_EQ(posesWorkedOut, 0);
    EXPECT_FALSE(Bone(figure, "Tail"));

    // The fade is over by now and the tip leans fully forward. The quarter turn points that lean
    // along x, one unit from the figure at 5, which puts the hat at 6.
    figure.localPosition = {5, 0, 0};
    figure.turn(kUp, 90);
    Object& hat = spawn("Hat");
    hat.add<BoneFollower>(Bone(figure, "Tip"));
    run(1);
    EXPECT_LT(glm::distance(hat.position(), Vec3{6, 0, 0}), 1e-4f);
}

TEST_F(Animation, ABoneLooksNoFurtherThanANeckCouldAndThenLetsGo) {
    const Bone tip(figure, "Tip");
    for (int frame = 0; frame < 30; ++frame) {
        run(1);
        // The target lies about 107 degrees to the side, so the turn stops at 60. It is asked for
        // again each frame, and without the call the bone swings back.
        tip.lookAt({10, 1, -3});
    }
    EXPECT_NEAR(toEuler(tip.rotation()).y, 60, 1);
    run(30);
    EXPECT_NEAR(angleBetween(tip.rotation() * kForward, kForward), 0, 0.1f);
}

}  // namespace
