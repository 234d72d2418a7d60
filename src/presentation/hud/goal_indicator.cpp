/*
 * Enabling starts a chain of timed calls: half a second of sensing through the trigger, four
 * seconds of showing, then all is put away.
 */
#include "presentation/hud/goal_indicator.h"

#include "engine/physics/collider.h"
#include "match/core_game.h"
#include "state/tags.h"

namespace {

constexpr float kSensingSeconds = 0.5f;
constexpr float kShowingSeconds = 4;

}  // namespace

void GoalIndicator::onEnable() {
    // A call left from an earlier showing could hide the marker too soon.
    cancelCalls();
    callAfter(kSensingSeconds, &GoalIndicator::Starter);
}

void GoalIndicator::onTriggerStay(engine::Collider& other) {
    if (other.object().tag == tags::kOpponentGoal) shouldShow = true;
}

void GoalIndicator::Starter() {
    child->setActive(shouldShow);
    callAfter(kShowingSeconds, &GoalIndicator::DisableMe);
}

void GoalIndicator::DisableMe() {
    child->setActive(false);
    CoreGame::inGame->goalIndicators->setActive(false);
    // Forgotten so that the next showing senses afresh.
    shouldShow = false;
}
