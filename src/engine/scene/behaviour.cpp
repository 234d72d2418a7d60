/*
 * Keeps a behaviour's delayed calls and its routines, and runs those that are due when runDueWork
 * is called. Calls come before routines, and both go through guarded.
 */
#include "engine/scene/behaviour.h"

#include <algorithm>

#include "engine/clock.h"
#include "engine/scene/guard.h"
#include "engine/scene/world.h"

namespace engine {

void Behaviour::noteCreated() {
    world().enrol(*this);
}

void Behaviour::schedule(Method method, float delay, float period) {
    // The frame is noted so that even a call without delay waits for a later frame.
    calls_.push_back({method, seconds(delay), period, frameCount()});
}

void Behaviour::run(Routine routine) {
    if (!object().isActiveInScene()) return;
    routines_.push_back({std::move(routine)});
    // A routine takes its first step at once, without waiting for runDueWork.
    guarded(typeid(*this), [&started = routines_.back()] { started.routine.resumeIfDue(); });
}

// Only marks them: the caller may be one of these routines.
void Behaviour::stopRoutines() {
    for (RunningRoutine& running : routines_) running.stopped = true;
}

void Behaviour::runDueWork() {
    const auto isDue = [](const Call& call) { return call.frameScheduled != frameCount() && call.wait.isOver(); };
    // Searches afresh each time, since a call may cancel or schedule others.
    for (auto due = std::ranges::find_if(calls_, isDue); due != calls_.end();
         due = std::ranges::find_if(calls_, isDue)) {
        const Call call = std::move(*due);
        calls_.erase(due);
        // Scheduled again before it runs, so the method can cancel its own repeats. The new entry
        // bears this frame's number, so the loop cannot pick it twice.
        if (call.period > 0) schedule(call.method, call.period, call.period);
        guarded(typeid(*this), [&] { (this->*call.method)(); });
    }

    if (routines_.empty()) return;
    for (RunningRoutine& running : routines_) {
        if (!running.stopped) guarded(typeid(*this), [&] { running.routine.resumeIfDue(); });
    }
    // Removed only after the loop, since destroying a routine while it runs would pull its state
    // from under it.
    routines_.remove_if([](const RunningRoutine& running) { return running.stopped || running.routine.isFinished(); });
}

}  // namespace engine
