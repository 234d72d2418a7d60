/*
 * Drops, pushes and throws a single ball and checks contacts, triggers, forces and rays. The
 * fixture gives each test a ball at height 1 with a body and a Witness, and run advances the world
 * frame by frame. Tests compare the list of hooks that the Witness heard, or the position and
 * speed of the ball. Clearing the world at the end keeps colliders out of the next test.
 */
#include "engine/physics/physics.h"

#include <gmock/gmock.h>

#include "engine/clock.h"
#include "engine/frame.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"

namespace {

using namespace engine;
using testing::ElementsAre;

/// Lists its hooks, a run of the same one only once.
struct Witness : Behaviour {
    std::vector<std::string> events;
    Vec3 normal, relativeVelocity;

    // Dropping repeats makes the list independent of how many frames a touch lasts.
    void note(const std::string& event) {
        if (events.empty() || events.back() != event) events.push_back(event);
    }
    void onContactEnter(const Contact& contact) override {
        note("contact");
        normal = contact.normal;
        relativeVelocity = contact.relativeVelocity;
    }
    void onContactStay(const Contact&) override { note("touching"); }
    void onContactExit(const Contact&) override { note("parted"); }
    void onTriggerEnter(Collider&) override { note("entered"); }
    void onTriggerStay(Collider&) override { note("inside"); }
    void onTriggerExit(Collider&) override { note("left"); }
};

struct Physics : testing::Test {
    Physics() {
        ball.add<SphereCollider>(0.12f);
        body.mass = 5;
    }
    ~Physics() override { world().clearAll(); }

    static void run(int frames) {
        while (frames-- > 0) runFrame();
    }

    Object& ball = spawn("Ball", {0, 1, 0});
    Rigidbody& body = ball.add<Rigidbody>();
    Witness& witness = ball.add<Witness>();
};

TEST_F(Physics, AContactBeginsLastsAndEnds) {
    spawn("Ground").add<GroundCollider>();
    run(90);
    EXPECT_NEAR(ball.position().y, 0.12f, 0.01f);
    EXPECT_NEAR(witness.normal.y, 1, 0.01f);
    // The centre falls from 1 to 0.12, a drop of 0.88, which gives the speed of impact. The sign
    // is positive although the ball moves down.
    EXPECT_NEAR(witness.relativeVelocity.y, std::sqrt(2 * Rigidbody::kGravity * 0.88f), 0.3f);

    // An impulse of 25 on a mass of 5 gives 5 units a second upwards, enough to part from the
    // ground within five frames.
    body.addImpulse({0, 25, 0});
    run(5);
    EXPECT_THAT(witness.events, ElementsAre("contact", "touching", "parted"));
}

TEST_F(Physics, ATriggerSeesEvenAKinematicBodyButNoExitOfOneSwitchedOff) {
    spawn("Volume", {0, 1, 0}).add<BoxCollider>(Vec3{2}).isTrigger = true;
    body.setKinematic(true);
    run(3);
    EXPECT_EQ(ball.position(), Vec3(0, 1, 0));
    ball.setPosition({5, 1, 0});
    run(1);
    ball.setPosition({0, 1, 0});
    run(1);
    // Switching the collider off inside the volume ends the touch without a hook, so no second
    // "left" follows.
    ball.get<Collider>()->setEnabled(false);
    run(2);
    EXPECT_THAT(witness.events, ElementsAre("entered", "inside", "left", "entered"));
}

TEST_F(Physics, NothingMovesAtTimeScaleZeroAndForcesWaitForTheNextStep) {
    body.useGravity = false;
    body.drag = 6;
    // Given before the pause, so the force has to survive ten frames without a step and act once
    // time runs again.
    body.addForce({3000, 0, 0});
    body.addTorque({1000, 0, 0});
    setTimeScale(0);
    run(10);
    EXPECT_EQ(ball.position(), Vec3(0, 1, 0));

    setTimeScale(1);
    run(2);
    // The force gives 3000 / 5 / 60 = 10 in the first step and nothing in the second. Drag takes a
    // tenth in each, which leaves 8.1.
    EXPECT_NEAR(body.velocity.x, 10 * 0.9f * 0.9f, 0.001f);
    EXPECT_NEAR(glm::length(body.angularVelocity), Rigidbody::kMaxAngularSpeed, 0.05f);
}

TEST_F(Physics, AFastBallTunnelsThroughNothing) {
    const std::map<std::string, std::function<void(Object&)>> obstacles{
        {"keeper",
         [](Object& keeper) {
             keeper.add<CapsuleCollider>(0.3f, 1.8f);
             keeper.add<Rigidbody>().mass = 100;
         }},
        {"post", [](Object& post) { post.add<CapsuleCollider>(0.06f, 2.3f); }},
        {"net", [](Object& net) { net.add<BoxCollider>(Vec3(6, 2, 0.1f)); }},
        {"trigger", [](Object& line) { line.add<BoxCollider>(Vec3(6, 2, 0.1f)).isTrigger = true; }},
    };
    for (const auto& [name, build] : obstacles) {
        // The ball covers about 0.67 in one step. Moving the obstacle through a range of that
        // length in small amounts tries it at many places between two positions of the ball.
        for (float distance = 2; distance < 2.7f; distance += 0.05f) {
            Object& obstacle = assemble(name, build);
            obstacle.setPosition({0, 1, distance});
            ball.setPosition({0, 1, 0});
            body.velocity = {0, 0, 40};
            witness.events.clear();
            // Eight frames would carry a free ball more than 5 units, well past the farthest
            // obstacle.
            run(8);
            EXPECT_FALSE(witness.events.empty()) << name << " at " << distance;
            // The trigger must be passed, while each solid obstacle must keep the ball on its near
            // side.
            EXPECT_EQ(ball.position().z > obstacle.position().z, name == "trigger") << name << " at " << distance;
            obstacle.destroy();
            // Lets the removal take effect before the next obstacle is built and the event list
            // cleared.
            run(1);
        }
    }
}

TEST_F(Physics, ARayFindsSolidCollidersNearestFirst) {
    spawn("Wall", {0, 1, 4}).add<BoxCollider>(Vec3{2});
    spawn("Volume", {0, 1, 2}).add<BoxCollider>(Vec3{1}).isTrigger = true;
    const auto hits = castRay({0, 1, -2}, kForward, 10);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider->object().name, "Ball");
    // The wall is 2 deep around 4, so its face is at 3, which is 5 from the start at -2. The
    // trigger in between is not reported.
    EXPECT_NEAR(hits[1].distance, 5, 0.01f);
    // A ray of length 1 ends at -1, short of the ball.
    EXPECT_TRUE(castRay({0, 1, -2}, kForward, 1).empty());
}

}  // namespace
