/*
 * Expresses waits as conditions to poll, and resumes a coroutine once its present condition holds.
 */
#include "engine/scene/routine.h"

#include "engine/clock.h"

namespace engine {
namespace {

Wait waitOn(double (*clock)(), float duration) {
    constexpr double kRoundingSlack = 1e-5;
    // The due time is fixed when the wait is made, not when it is first polled.
    return {[clock, due = clock() + duration - kRoundingSlack] { return clock() >= due; }};
}

}  // namespace

Wait seconds(float duration) {
    return waitOn(gameTime, duration);
}

Wait unscaledSeconds(float duration) {
    return waitOn(unscaledTime, duration);
}

Wait nextFrame() {
    // With no condition, only the frame check in resumeIfDue holds the routine back.
    return {};
}

Wait until(std::function<bool()> condition) {
    return {std::move(condition)};
}

std::suspend_always Routine::promise_type::await_transform(const Wait& next) {
    wait = next;
    waitingSinceFrame = frameCount();
    return {};
}

Routine::~Routine() {
    if (frame_) frame_.destroy();
}

void Routine::resumeIfDue() {
    const promise_type& state = frame_.promise();
    // Resuming a finished coroutine is undefined, and even a wait of zero seconds must last into
    // another frame.
    if (isFinished() || state.waitingSinceFrame == frameCount()) return;
    if (!state.wait.isOver || state.wait.isOver()) frame_.resume();
}

}  // namespace engine
