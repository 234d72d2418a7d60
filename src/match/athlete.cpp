/*
 * The movement that athletes share: turning, stepping ahead and a ramp for the speed, scaled by
 * the frame time. `advance` takes its speed as given and does not apply the ramp, so callers
 * multiply it in themselves.
 */
#include "match/athlete.h"

#include "engine/animation/animator.h"
#include "engine/clock.h"
#include "engine/scene/scene.h"
#include "match/ball.h"
#include "match/core_game.h"

void Athlete::onCreate() {
    Ball = engine::findComponent<::Ball>();
    coreGame = engine::findComponent<CoreGame>();
    animator = object().get<engine::Animator>();
    capsuleCollider = object().get<engine::CapsuleCollider>();
}

void Athlete::onStart() {
    // The height at the start counts as the ground for good; `standOnGround` returns to it.
    altura = position().y;
}

bool Athlete::hasBall() const {
    return Ball && Ball->owner == &object();
}

void Athlete::face(engine::Vec3 target) {
    // The target's height is replaced by the athlete's own, so that looking at a high ball does
    // not tilt the body.
    object().lookAt({target.x, position().y, target.z});
}

void Athlete::turnTowards(engine::Vec3 target, float sharpness) {
    constexpr float kRampLostInAboutTurn = 0.25f;
    const float angle = engine::angleBetween(target - position(), object().forward());
    // A half turn costs a quarter of the ramp and a right angle an eighth: 0.8 becomes 0.7.
    currentAcceleration *= 1 - kRampLostInAboutTurn * angle / 180;
    const float side = object().toLocal(target).x > 0 ? 1 : -1;
    object().turn(engine::kUp, side * angle * sharpness * engine::deltaTime());
}

engine::Vec3 Athlete::advance(float metresPerSecond) {
    const engine::Vec3 way = object().forward() * metresPerSecond * engine::deltaTime();
    object().moveBy(way);
    return way;
}

void Athlete::accelerate() {
    // May pass 1 here; the clamp in `coast` brings it back. With both called in each frame the
    // ramp gains 3 - 1 = 2 a second, so it fills in half a second.
    currentAcceleration += accelerationValue * engine::deltaTime();
}

void Athlete::coast() {
    currentAcceleration = std::clamp(currentAcceleration - engine::deltaTime(), 0.0f, 1.0f);
}

void Athlete::standOnGround() {
    object().setPosition({position().x, altura, position().z});
    face(position() + object().forward());
}
