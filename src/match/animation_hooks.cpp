/*
 * Turns the progress of animation clips into changes of the match: parameters are cleared, the
 * ball is held or let go, and the states of the match and the keeper move on. The hooks keep no
 * progress of their own; they look at the time they are given and at the ball in `Ball::share`,
 * which may be empty. Possession is changed only for the animated object's own ball, so one
 * figure's clip cannot take the ball from another.
 */
#include "match/animation_hooks.h"

#include "engine/clock.h"
#include "match/animation_parameters.h"
#include "match/ball.h"
#include "match/core_game.h"
#include "match/goal_keeper.h"

using engine::Animator;
using namespace motion;

namespace {

/// The rest of a clip is left for the fade into the next.
constexpr float kClipEnd = 0.9f;

bool hasBall(const Animator& animator) {
    return Ball::share && Ball::share->owner == &animator.object();
}

// For keepers' animators only: the owner's `GoalKeeper` is used unchecked.
void holdOwnBall(const Animator& animator) {
    if (hasBall(animator)) animator.object().get<GoalKeeper>()->hold();
}

void releaseOwnBall(const Animator& animator) {
    if (hasBall(animator)) Ball::share->owner = nullptr;
}

}  // namespace

void ActionSMB::onStateFrame(Animator& animator, float normalisedTime) {
    // Runs in each frame of the last quarter, so the kicker lets go again if he has picked up his
    // own shot meanwhile.
    if (normalisedTime > 0.75f && Ball::share && Ball::share->hasShoot) {
        releaseOwnBall(animator);
    } else if (normalisedTime > kClipEnd) {
        animator.setBool(kAction, false);
    }
}

void ActionSMB::onStateExit(Animator& animator) {
    animator.setBool(kAction, false);
    // Ends slow motion, but never a pause.
    if (engine::timeScale() > 0) engine::setTimeScale(1);
    // Otherwise the next action, perhaps a slide, would drop the ball late in its clip as if a
    // shot had left.
    if (Ball::share) Ball::share->hasShoot = false;
}

void MoveSMB::onStateEnter(Animator& animator) {
    if (hasBall(animator)) Ball::share->isRunning = true;
    animator.setBool(kAction, false);
}

void MoveSMB::onStateExit(Animator& animator) {
    if (hasBall(animator)) Ball::share->isRunning = false;
}

void IdleSMB::onStateFrame(Animator& animator, float normalisedTime) {
    if (normalisedTime > 0.2f && normalisedTime < kClipEnd && hasBall(animator)) Ball::share->isRunning = false;
}

void ClipEndHook::onStateFrame(Animator& animator, float normalisedTime) {
    if (normalisedTime > kClipEnd) animator.setBool(parameter_, false);
}

// The base keeps only a view of the name, so the string must outlive the hook, as the `motion`
// constants do.
CelebrationSMB::CelebrationSMB() : ClipEndHook(kCelebration) {}

void GKActionSMB::onStateFrame(Animator& animator, float normalisedTime) {
    CoreGame* director = CoreGame::inGame.get();
    // The check on the state keeps a late frame of the clip from overwriting a state that has been
    // set since.
    if (normalisedTime > 0.6f && director && director->state == CoreGame::InGameState::GOAL_KICK_KICKING) {
        director->state = CoreGame::InGameState::PLAYING;
    }
    if (normalisedTime <= kClipEnd) return;
    animator.setBool(kShoot, false);
    animator.setBool(kThrow, false);
    releaseOwnBall(animator);
}

void GKActionSMB::onStateExit(Animator& animator) {
    // Repeated here for a clip that is cut short before its end and so never reached the release
    // above.
    releaseOwnBall(animator);
    if (const auto keeper = animator.object().get<GoalKeeper>()) {
        keeper->state = GoalKeeper::GoalKeeper_State::GO_ORIGIN_GOALKEEPER;
    }
}

GKHandSMB::GKHandSMB() : ClipEndHook(kThrow) {}

void GkThrowSmb::onStateEnter(Animator& animator) {
    holdOwnBall(animator);
}

void GkThrowSmb::onStateFrame(Animator& animator, float normalisedTime) {
    // Holds through the first half of the clip, but no longer once the throw has left, or the ball
    // would be pulled back.
    if (normalisedTime < 0.5f && Ball::share && !Ball::share->hasThrown) holdOwnBall(animator);
}

void GkThrowSmb::onStateExit(Animator& animator) {
    animator.setBool(kAction, false);
    releaseOwnBall(animator);
}

GKMoveSMB::GKMoveSMB() : ClipEndHook(kAction) {}

void GKMoveSMB::onStateFrame(Animator& animator, float normalisedTime) {
    holdOwnBall(animator);
    // The override replaces the base's version, which must still be called for `kAction` to be
    // cleared at the clip's end.
    ClipEndHook::onStateFrame(animator, normalisedTime);
}

void GKRestSMB::onStateEnter(Animator& animator) {
    animator.setFloat(kBlend, kRestClip);
}

void GKRestSMB::onStateFrame(Animator& animator, float) {
    holdOwnBall(animator);
}
