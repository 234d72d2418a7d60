#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

class Animator;
class ClipPlayer;

/// Rules that go with a state of an `Animator`. `normalisedTime` is 1 at the end of one pass of the state's clip.
class StateHook {
public:
    virtual ~StateHook() = default;
    virtual void onStateEnter(Animator&) {}
    virtual void onStateFrame(Animator&, float /*normalisedTime*/) {}
    virtual void onStateExit(Animator&) {}
};

struct AnimatorState {
    std::string_view name;
    /// The state is asked for while this bool parameter is on (an empty name always is) and `condition`, if there is
    /// one, holds.
    std::string_view when;
    std::function<bool(const Animator&)> condition;
    /// The float parameter `chosenBy` picks one of these on entry, by its nearest index.
    std::vector<std::string_view> clips;
    std::string_view chosenBy;
    /// Picks again every frame, without leaving the state, as from a walk to a run.
    bool keepsChoosing = false;
    float fadeSeconds = 0.15f;
    std::vector<std::shared_ptr<StateHook>> hooks;
};

/// A state machine that drives the `ClipPlayer` on or under its object. Each frame it is in the first of its states
/// that the parameters ask for; while they ask for none it stays where it is, and it begins in the last.
class Animator : public Listed<Animator> {
public:
    struct StateInfo {
        std::string_view name;
        float normalisedTime = 0;
    };

    explicit Animator(std::vector<AnimatorState> states) : states_(std::move(states)) {}

    /// A parameter that was never set is off, or 0.
    void setBool(std::string_view name, bool on) { setFloat(name, on); }
    bool getBool(std::string_view name) const { return getFloat(name) != 0; }
    void setFloat(std::string_view name, float value);
    float getFloat(std::string_view name) const;

    /// An empty name before the first frame.
    StateInfo currentState() const;

    /// Calls `handler` whenever the clip of the present state passes an event with that name.
    void onEvent(std::string_view name, std::function<void()> handler);

    /// Only the frame loop calls it, after the clips have moved on.
    void advance();

private:
    const AnimatorState* wantedState() const;
    std::string_view chosenClip() const;
    void enter(const AnimatorState& state);
    void startClip();
    void raiseEvents();

    std::vector<AnimatorState> states_;
    const AnimatorState* state_ = nullptr;
    std::vector<std::pair<std::string, float>> parameters_;
    std::vector<std::pair<std::string, std::function<void()>>> handlers_;
    Handle<ClipPlayer> player_;
    float eventsRaisedUntil_ = 0;
};

/// Moves every clip, state machine and bone follower on by a frame; only the frame loop calls it.
void advanceAnimation();

}  // namespace engine
