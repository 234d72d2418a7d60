/*
 * Runs the state machines that choose clips, and the frame step for all animation. In that step
 * the clip players move their times on first, the animators then read those times to raise events
 * and change state, and bone followers come last so that they see the clips and aims which hooks
 * have just set. An animator either enters a new state in a frame or carries on with its present
 * one.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/bone.h"
#include "engine/animation/clip_player.h"
#include "engine/scene/guard.h"
#include "engine/scene/object.h"

namespace engine {

void Animator::setFloat(std::string_view name, float value) {
    for (auto& parameter : parameters_) {
        if (parameter.first != name) continue;
        parameter.second = value;
        return;
    }
    parameters_.emplace_back(name, value);
}

float Animator::getFloat(std::string_view name) const {
    for (const auto& parameter : parameters_) {
        if (parameter.first == name) return parameter.second;
    }
    return 0;
}

Animator::StateInfo Animator::currentState() const {
    return state_ ? StateInfo{state_->name, player_->normalisedTime()} : StateInfo{};
}

void Animator::onEvent(std::string_view name, std::function<void()> handler) {
    handlers_.emplace_back(name, std::move(handler));
}

void Animator::advance() {
    if (!player_) player_ = object().getInChildren<ClipPlayer>();
    // `state_` is null before the first frame, so the first call always enters a state. A frame
    // that enters one raises no events and runs no frame hooks; these begin with the next.
    if (const AnimatorState* wanted = wantedState(); wanted != state_) {
        enter(*wanted);
        return;
    }
    // Comparing with the player's clip name keeps an unchanged choice from restarting the clip
    // every frame.
    if (state_->keepsChoosing && chosenClip() != player_->clipName()) startClip();
    raiseEvents();
    for (const auto& hook : state_->hooks) hook->onStateFrame(*this, player_->normalisedTime());
}

const AnimatorState* Animator::wantedState() const {
    for (const AnimatorState& state : states_) {
        if ((state.when.empty() || getBool(state.when)) && (!state.condition || state.condition(*this))) return &state;
    }
    // The list of states must not be empty.
    return state_ ? state_ : &states_.back();
}

std::string_view Animator::chosenClip() const {
    const long last = std::ssize(state_->clips) - 1;
    // With three clips, 1.6 picks index 2, 7 is held to 2, and a parameter that was never set
    // picks 0. A state needs at least one clip.
    return state_->clips[std::clamp(std::lround(getFloat(state_->chosenBy)), 0L, last)];
}

void Animator::enter(const AnimatorState& state) {
    if (state_) {
        // Exit hooks run while `state_` is still the old state; enter hooks run once the new one
        // is set and its clip asked for.
        for (const auto& hook : state_->hooks) hook->onStateExit(*this);
    }
    state_ = &state;
    startClip();
    for (const auto& hook : state.hooks) hook->onStateEnter(*this);
}

void Animator::startClip() {
    player_->crossFade(chosenClip(), state_->fadeSeconds);
    // A new clip counts from 0, so the old clip's mark would hold back its early events.
    eventsRaisedUntil_ = 0;
}

void Animator::raiseEvents() {
    const AnimationClip* clip = player_->clip();
    if (!clip) return;
    const float until = player_->normalisedTime();
    const float from = std::exchange(eventsRaisedUntil_, until);
    for (const AnimationClip::Event& event : clip->events) {
        // The time of a looping clip keeps growing, so the event is moved to the first pass where
        // it is not before `from`. With an event at 0.25 and `from` at 1.2, ceil(0.95) = 1 makes
        // it due at 1.25.
        const float due = event.normalisedTime + (clip->loops ? std::ceil(from - event.normalisedTime) : 0);
        // The span includes `from` but not `until`, so an event on the border of two frames is
        // raised once, in the later one.
        if (due < from || due >= until) continue;
        for (const auto& [name, handler] : handlers_) {
            if (name == event.name) handler();
        }
    }
}

void advanceAnimation() {
    for (ClipPlayer* player : ClipPlayer::running()) player->advance();
    // A copy, since hooks and events may switch figures on and off.
    for (Animator* animator : std::vector(Animator::running())) {
        // An animator earlier in the copy may have switched this one off.
        if (animator->isRunning()) guarded(typeid(Animator), [&] { animator->advance(); });
    }
    for (BoneFollower* follower : BoneFollower::running()) follower->follow();
}

}  // namespace engine
