#pragma once

#include <list>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/routine.h"

namespace engine {

struct Contact;
class Collider;

/// Base of the game's rules. Override the hooks you need; `Component` has the created, enabled and destroy hooks.
class Behaviour : public Component {
public:
    bool hasStarted() const { return started_; }

    /// Calls a method after a delay in game seconds, also while disabled. Pending calls die with the behaviour.
    template <class T>
    void callAfter(float delay, void (T::*method)()) {
        schedule(static_cast<Method>(method), delay, 0);
    }
    template <class T>
    void callEvery(float firstDelay, float period, void (T::*method)()) {
        schedule(static_cast<Method>(method), firstDelay, period);
    }
    template <class T>
    void cancelCalls(void (T::*method)()) {
        std::erase_if(calls_, [&](const Call& call) { return call.method == static_cast<Method>(method); });
    }
    void cancelCalls() { calls_.clear(); }

    /// Runs the routine up to its first wait now, and the rest in later frames. It goes on while the behaviour is
    /// disabled, and ends when the object is deactivated or destroyed.
    void run(Routine routine);
    void stopRoutines();

protected:
    /// Once, before the first frame in which the behaviour runs.
    virtual void onStart() {}
    /// Before each physics step; not at time scale 0.
    virtual void onPhysicsStep() {}
    virtual void onFrame() {}
    /// After every frame hook, animation and tween.
    virtual void onLateFrame() {}

    /// After the physics step.
    virtual void onContactEnter(const Contact&) {}
    virtual void onContactStay(const Contact&) {}
    virtual void onContactExit(const Contact&) {}
    virtual void onTriggerEnter(Collider& /*other*/) {}
    virtual void onTriggerStay(Collider& /*other*/) {}
    virtual void onTriggerExit(Collider& /*other*/) {}

    /// The application went to the background or came back.
    virtual void onBackground(bool /*inBackground*/) {}
    virtual void onQuit() {}

private:
    friend class TouchLog;
    friend class World;

    using Method = void (Behaviour::*)();
    struct Call {
        Method method;
        Wait wait;
        float period;
        long long frameScheduled;
    };
    struct RunningRoutine {
        Routine routine;
        bool stopped = false;
    };

    void noteCreated() final;
    void noteObjectDeactivated() final { stopRoutines(); }
    void schedule(Method method, float delay, float period);
    void runDueWork();

    std::vector<Call> calls_;
    std::list<RunningRoutine> routines_;
    bool started_ = false;
};

}  // namespace engine
