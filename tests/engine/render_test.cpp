/*
 * Checks the visibility test for boxes against one projection matrix, and the size, position and
 * lifetime of a particle swarm sampled at chosen moments.
 */
#include <gtest/gtest.h>

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/frustum.h"
#include "engine/render/particles.h"

namespace {

using engine::Vec3;

TEST(Frustum, DropsOnlyBoxesThatAreWhollyOutOfSight) {
    const engine::Mat4 toClip = glm::perspectiveLH_NO(glm::radians(90.0f), 1.0f, 1.0f, 100.0f);
    // At 90 degrees the half-width in view equals the depth. The far face lies at depth 11, so a
    // side at 10.5 is seen and one at 11.5 is not.
    const std::tuple<const char*, Vec3, Vec3, bool> cases[] = {
        {"ahead", {0, 0, 10}, Vec3{1}, true},    {"across the edge", {11.5f, 0, 10}, Vec3{1}, true},
        {"around the eye", {}, Vec3{500}, true}, {"beside", {12.5f, 0, 10}, Vec3{1}, false},
        {"below", {0, -13, 10}, Vec3{1}, false}, {"behind", {0, 0, -10}, Vec3{1}, false},
        {"too far", {0, 0, 102}, Vec3{1}, false}};
    for (const auto& [name, centre, halfSize, seen] : cases)
        EXPECT_EQ(engine::mayBeInView(toClip, centre, halfSize), seen) << name;
}

TEST(Swarm, IsBornOverItsEmissionAndDiesOutUnlessItLoops) {
    // One particle each 0.1 s makes five by 0.45 s; the last dies at 2.9 s.
    engine::Swarm swarm{.count = 10, .emitSeconds = 1, .lifeSeconds = 2, .velocity = {3, 0, 0}, .gravity = {0, -10, 0}};
    EXPECT_EQ(swarm.at(0.45f).size(), 5u);
    EXPECT_EQ(swarm.at(1).front().position, Vec3(3, -5, 0));
    EXPECT_TRUE(swarm.at(3).empty());
    swarm.loops = true;
    for (const float seconds : {0, 50}) EXPECT_EQ(swarm.at(seconds).size(), 10u);
}

}  // namespace
