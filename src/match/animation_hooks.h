#pragma once

#include "engine/animation/animator.h"

// The rules that go with the states of an outfield player's animation.

/// Ends a kick, throw or slide with its clip, and keeps an own shot from being caught by its kicker.
class ActionSMB : public engine::StateHook {
    void onStateFrame(engine::Animator& animator, float normalisedTime) override;
    void onStateExit(engine::Animator& animator) override;
};

class MoveSMB : public engine::StateHook {
    void onStateEnter(engine::Animator& animator) override;
    void onStateExit(engine::Animator& animator) override;
};

class IdleSMB : public engine::StateHook {
    void onStateFrame(engine::Animator& animator, float normalisedTime) override;
};

/// Switches a parameter off at the end of its state's clip, or when the state is cut short.
class ClipEndHook : public engine::StateHook {
protected:
    explicit ClipEndHook(std::string_view parameter) : parameter_(parameter) {}

    void onStateFrame(engine::Animator& animator, float normalisedTime) override;
    void onStateExit(engine::Animator& animator) override { animator.setBool(parameter_, false); }

private:
    std::string_view parameter_;
};

class CelebrationSMB : public ClipEndHook {
public:
    CelebrationSMB();
};

// And with a keeper's.

/// On the goal kick: puts the match back into play and sends the keeper home.
class GKActionSMB : public engine::StateHook {
    void onStateFrame(engine::Animator& animator, float normalisedTime) override;
    void onStateExit(engine::Animator& animator) override;
};

/// On the throw.
class GKHandSMB : public ClipEndHook {
public:
    GKHandSMB();
};

/// On the throw too: keeps the ball in the hand during the wind-up.
class GkThrowSmb : public engine::StateHook {
    void onStateEnter(engine::Animator& animator) override;
    void onStateFrame(engine::Animator& animator, float normalisedTime) override;
    void onStateExit(engine::Animator& animator) override;
};

/// On catches and dives.
class GKMoveSMB : public ClipEndHook {
public:
    GKMoveSMB();

private:
    void onStateFrame(engine::Animator& animator, float normalisedTime) override;
};

class GKRestSMB : public engine::StateHook {
    void onStateEnter(engine::Animator& animator) override;
    void onStateFrame(engine::Animator& animator, float normalisedTime) override;
};
