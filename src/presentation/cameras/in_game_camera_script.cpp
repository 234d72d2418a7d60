/*
 * Picks a framing from the state of the match in every frame and pulls the camera part of the way
 * there. `onFrame` works out that share, `tIme`, before it calls the method for the state. The
 * methods also work across frames: `frameScorer` may move `target` to the scorer and asks for
 * cuts, and `frameKickOff` hands `target` back to the ball's shadow and ends the cutting.
 */
#include "presentation/cameras/in_game_camera_script.h"

#include <algorithm>

#include "engine/clock.h"
#include "engine/render/camera.h"
#include "match/ball.h"
#include "match/core_game.h"

namespace {

using engine::Vec3;

constexpr float kBlendPerSecond = 2;
constexpr float kTurnPerSecond = 12;
constexpr float kAnchorFollowPerFrame = 0.7f;
constexpr float kWidestPlayDegrees = 40;
constexpr float kZoomDegreesPerFrame = 0.5f;

constexpr float kSideViewMetres = 30;
constexpr float kHighViewMetres = 25;
constexpr float kEndViewMetres = 23;
// Draws the point looked at towards the middle of the pitch: a ball at (30, 0, 50) is watched as
// if at (18, 0, 45).
constexpr Vec3 kCornerFocusShare{0.6f, 1, 0.9f};
constexpr Vec3 kThrowInLift{0, 1.7f, 0};
constexpr Vec3 kThrowInAngles{16, 0, 0};
constexpr Vec3 kScorerOffset{-10, 3, -1};
constexpr Vec3 kScorerAngles{9.3f, 80, 0};

}  // namespace

void InGameCameraScript::changeCameraState() {
    playingCondition = playingCondition == kSideView ? kHighView : playingCondition == kHighView ? kEndView : kSideView;
}

void InGameCameraScript::onFrame() {
    core = CoreGame::inGame;
    myTransform = core->object();
    // Until then the opening move has the camera.
    if (!core->isCutSceneEnd) return;

    // At 60 frames a second the share is 2 / 60, about 0.033 of what is left, so the camera slows
    // as it nears its goal. A share of 1 puts it there at once.
    tIme = isImediateLerp ? 1 : kBlendPerSecond * engine::deltaTime();
    using enum CoreGame::InGameState;
    switch (core->state) {
        case PREPARE_TO_KICK_OFF: return frameKickOff();
        case GOAL: return frameScorer();
        case THROW_IN_CHASING: return frameThrower();
        case GOAL_KICK_KICKING: return followPlay(0, 46);
        // A corner flag or a goal-kick spot can lie outside the picture in which the ball went out.
        case CORNER_CHASING:
        case GOAL_KICK_RUNNING:
        case PLAYING: return followPlay(-20, 34);
        // In other states the camera stays where it is.
        default: return;
    }
}

void InGameCameraScript::followPlay(float nearestX, float farthestX) {
    float& fieldOfView = myTransform->get<engine::Camera>()->fieldOfView;
    // Narrows a wide lens by half a degree a frame: from 60 degrees it takes 40 frames to reach
    // 40.
    if (fieldOfView > kWidestPlayDegrees) fieldOfView -= kZoomDegreesPerFrame;

    Vec3 wanted = target->position();
    // With the target at x = 10 the camera wants 40. Open play holds it at 34, while a goal kick,
    // which allows up to 46, lets it go there.
    if (playingCondition == kSideView) wanted.x = std::clamp(wanted.x + kSideViewMetres, nearestX, farthestX);
    if (playingCondition == kHighView) wanted.x = std::clamp(wanted.x + kHighViewMetres, 0.0f, 42.0f);
    if (playingCondition == kEndView) wanted.z -= kEndViewMetres;

    // Smoothed twice: the anchor takes x at once and 70 % of the way in z, keeping its own height,
    // and the camera then trails the anchor by `tIme`.
    engine::Object& anchor = *camPositions[playingCondition];
    const Vec3 was = anchor.position();
    anchor.setPosition({wanted.x, was.y, engine::lerp(was.z, wanted.z, kAnchorFollowPerFrame)});
    myTransform->setPosition(engine::lerp(myTransform->position(), anchor.position(), tIme));
    lookAtBall();
}

void InGameCameraScript::lookAtBall() {
    const Ball& ball = *Ball::share;
    Vec3 point = ball.owner ? ball.owner->position() : ball.position();
    // Whoever aims a corner needs to see the goal mouth too.
    if (core->state == CoreGame::InGameState::CORNER_CHASING) point *= kCornerFocusShare;
    // Eased, or the picture would jump whenever the ball changes feet.
    const engine::Quat facing = engine::lookRotation(point - myTransform->position());
    myTransform->setRotation(engine::slerp(myTransform->rotation(), facing, kTurnPerSecond * engine::deltaTime()));
}

void InGameCameraScript::frameKickOff() {
    isImediateLerp = false;
    // After a goal this still points at the scorer, and `followPlay` would go on following him.
    target = Ball::share->shadowBall;
    blendTowards(camPositions[kKickOff]->position(), camPositions[kKickOff]->rotation());
}

void InGameCameraScript::frameScorer() {
    if (core->lastFootballer) target = core->lastFootballer;
    engine::Object& anchor = *camPositions[kCloseUp];
    anchor.setPosition(target->position() + kScorerOffset);
    myTransform->setPosition(engine::lerp(myTransform->position(), anchor.position(), tIme));
    myTransform->setRotation(engine::fromEuler(kScorerAngles));
    // From the next frame on the camera sticks to the scorer. The flag outlasts the goal, so the
    // first frame of the kick-off cuts as well.
    isImediateLerp = true;
}

void InGameCameraScript::frameThrower() {
    // The two pulls settle a few steps behind the thrower, looking over his head at those he can throw to.
    const Vec3 overTheBall = target->position() + kThrowInLift;
    // This pull is twice as strong as the one below. With the target at the thrower's feet they
    // balance a third of the way to the far point, about 3.3 metres behind him.
    myTransform->setPosition(engine::lerp(myTransform->position(), overTheBall, 4 * engine::deltaTime()));
    const engine::Handle<engine::Object> thrower = core->candidateToThrowIn;
    // Until a thrower is chosen, the camera closes in on the target without turning.
    if (!thrower) return;
    blendTowards(thrower->position() - thrower->forward() * 10.0f + thrower->up() * 3.0f,
                 thrower->rotation() * engine::fromEuler(kThrowInAngles));
}

void InGameCameraScript::blendTowards(Vec3 position, engine::Quat rotation) {
    myTransform->setPosition(engine::lerp(myTransform->position(), position, tIme));
    myTransform->setRotation(engine::slerp(myTransform->rotation(), rotation, tIme));
}
