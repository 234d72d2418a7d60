/*
 * Drives the engine frame by frame and compares what happened with an exact list or count. Witness
 * writes its hooks into the shared events list, which takeEvents() empties, while Ticker counts
 * timers, a routine and a tween in static fields. The tests build objects, run frames and then
 * look at order, handles, timing, time scale and scene changes. The last one covers rotations and
 * coordinates instead and runs no frames.
 */
#include "engine/scene/scene.h"

#include <gmock/gmock.h>

#include "engine/clock.h"
#include "engine/frame.h"
#include "engine/log.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/tween.h"

namespace {

using namespace engine;
using testing::ElementsAre;

std::vector<std::string> events;

std::vector<std::string> takeEvents() {
    return std::exchange(events, {});
}

void runFrames(int count) {
    while (count-- > 0) runFrame();
}

struct Witness : Behaviour {
    void note(const char* what) { events.push_back(object().name + " " + what); }
    void onCreate() override { note("create"); }
    void onEnable() override { note("enable"); }
    void onStart() override { note("start"); }
    void onPhysicsStep() override { note("step"); }
    void onFrame() override { note("frame"); }
    void onLateFrame() override { note("late"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
    void call() { note("call"); }
};

/// Counts through a delayed call, a repeating call, a routine and a tween.
struct Ticker : Behaviour {
    static inline int calls = 0, repeats = 0, resumes = 0, tweens = 0;

    void onCreate() override {
        // The counters are static and shared by the tickers, so a new one starts them from zero.
        calls = repeats = resumes = tweens = 0;
        callAfter(1, &Ticker::call);
        callEvery(0.5f, 0.25f, &Ticker::repeat);
        run(countSeconds());
        moveTo(object(), {6, 0, 0}, {.ease = Ease::Linear, .onComplete = [] { ++tweens; }});
    }
    void call() { ++calls; }
    void repeat() { ++repeats; }
    Routine countSeconds() {
        // The increment runs after the wait returns, so reaching the first co_await counts
        // nothing.
        for (;; ++resumes) co_await seconds(1);
    }
    static std::array<int, 4> counts() { return {calls, repeats, resumes, tweens}; }
};

/// Starts with no events: those that an earlier test's objects note as they go at the start of this one are not its.
class Scene : public testing::Test {
protected:
    Scene() { events.clear(); }
};

TEST_F(Scene, HooksRunInTheOrderOfTheFrame) {
    defineScene("Two", [] {
        spawn("a").add<Witness>().callAfter(0, &Witness::call);
        spawn("b").add<Witness>();
        EXPECT_TRUE(events.empty()) << "nothing runs until the scene is wired";
    });
    loadScene("Two");
    runFrame();
    EXPECT_THAT(takeEvents(), ElementsAre("a create", "a enable", "b create", "b enable", "a start", "b start",
                                          "a step", "b step", "a frame", "b frame", "a late", "b late"));
    // Destruction takes effect at the end of the frame: b still gets its step, frame and late
    // hooks, then disable and destroy. The zero-delay call of a falls between the frame and late
    // hooks.
    findByName("b")->destroy();
    runFrame();
    EXPECT_THAT(takeEvents(), ElementsAre("a step", "b step", "a frame", "b frame", "a call", "a late", "b late",
                                          "b disable", "b destroy"));
}

TEST_F(Scene, AnInactiveObjectIsNeitherCreatedNorFoundUntilItBecomesActive) {
    defineTemplate("Hidden", [](Object& root) {
        Object& child = root.addChild("child");
        child.tag = "wanted";
        child.add<Witness>();
        root.setActive(false);
    });
    const auto first = open("Hidden"), second = open("Hidden");
    EXPECT_TRUE(takeEvents().empty());
    EXPECT_FALSE(findByTag("wanted"));
    second->setActive(true);
    EXPECT_THAT(takeEvents(), ElementsAre("child create", "child enable"));
    first->setActive(true);
    EXPECT_EQ(findByTag("wanted")->parent(), first.get());
}

TEST_F(Scene, AHandleEmptiesAtTheEndOfTheFrameAndFollowingItOnlyAbandonsThatHook) {
    struct Follower : Behaviour {
        Handle<Object> target;
        void onFrame() override { events.push_back(target->name); }
    };
    Object& parent = spawn("parent");
    auto& follower = spawn("follower").add<Follower>();
    follower.target = parent.addChild("child");
    // The handle still reaches the child in this frame, as the parent's destruction waits for its
    // end.
    parent.destroy();
    runFrame();
    EXPECT_THAT(takeEvents(), ElementsAre("child"));
    EXPECT_FALSE(follower.target);

    spawn("next").add<Witness>();
    runFrame();
    // Follower now goes through an empty handle. That costs it this hook and counts one fault,
    // while the hooks of next run to the last.
    EXPECT_EQ(faultCount(), 1);
    EXPECT_EQ(takeEvents().back(), "next late");
}

TEST_F(Scene, CallsRoutinesAndTweensKeepGameTimeAndDieWithTheirOwner) {
    Object& owner = spawn("owner");
    owner.add<Ticker>();
    // Sixty frames make one second. After 59 the repeating call has run at 0.5 and 0.75 s; the
    // sixtieth brings its third run, at 1 s, with the delayed call, the routine's first resume and
    // the end of the tween.
    runFrames(59);
    EXPECT_THAT(Ticker::counts(), ElementsAre(0, 2, 0, 0));
    runFrame();
    EXPECT_THAT(Ticker::counts(), ElementsAre(1, 3, 1, 1));
    EXPECT_EQ(owner.position(), Vec3(6, 0, 0));
    owner.destroy();
    runFrame();

    Object& shortLived = spawn("short-lived");
    shortLived.add<Ticker>();
    // Ten frames are a sixth of a second, before the first call at 0.5 s, so a count above zero
    // after the next 200 would come from a dead owner.
    runFrames(10);
    shortLived.destroy();
    runFrames(200);
    EXPECT_THAT(Ticker::counts(), ElementsAre(0, 0, 0, 0));
}

TEST_F(Scene, AtTimeScaleZeroOnlyFrameHooksAndUnscaledTweensGoOn) {
    setTimeScale(0);
    Object& paused = spawn("paused");
    paused.add<Ticker>();
    scaleFrom(paused, {0, 0, 0}, {.unscaled = true});
    runFrames(120);
    EXPECT_THAT(Ticker::counts(), ElementsAre(0, 0, 0, 0));
    EXPECT_EQ(paused.localScale, Vec3(1));

    paused.add<Witness>();
    runFrame();
    EXPECT_THAT(takeEvents(),
                ElementsAre("paused create", "paused enable", "paused start", "paused frame", "paused late"));
}

TEST_F(Scene, InABackgroundLoadTheOldSceneRunsOnAndTheLastRequestWins) {
    for (const char* name : {"First", "Second"}) defineScene(name, [name] { spawn(name); });
    const Handle<Object> passing = spawn("passing"), kept = spawn("kept");
    kept->keepAcrossScenes();
    loadSceneInBackground("First");
    loadSceneInBackground("Second");
    // Two frames in, the old scene's object must still exist; sixty more must be enough to
    // complete the switch.
    runFrames(2);
    EXPECT_TRUE(passing);
    runFrames(60);
    EXPECT_EQ(currentScene(), "Second");
    EXPECT_TRUE(kept && !passing && !findByName("First"));
}

TEST(Space, IsLeftHandedAndTurnsAboutZThenXThenY) {
    const auto expectNear = [](Vec3 a, Vec3 b) { EXPECT_LT(glm::distance(a, b), 1e-3f); };
    expectNear(fromEuler({0, 90, 0}) * kForward, kRight);
    // About Z right becomes up, about X up becomes forward, and about Y forward becomes right
    // again. Another order would end elsewhere.
    expectNear(fromEuler({90, 90, 90}) * kRight, kRight);
    expectNear(toEuler(fromEuler({20, 200, 330})), {20, 200, 330});

    Object& parent = spawn("parent", {1, 0, 0});
    parent.lookAt({5, 0, 0});
    parent.localScale = Vec3{2};
    expectNear(parent.addChild("child", {0, 0, 1}).position(), {3, 0, 0});
    // The parent faces +X, so its right is -Z. Four units that way, halved by the scale, give a
    // local x of 2.
    expectNear(parent.toLocal({1, 0, -4}), {2, 0, 0});
}

}  // namespace
