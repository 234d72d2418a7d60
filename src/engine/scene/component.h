#pragma once

#include <vector>

#include "engine/scene/handle.h"

namespace engine {

class Object;

/// Something that a scene object carries. Game code derives from `Behaviour`, which adds the per-frame hooks.
class Component : public Tracked {
public:
    Object& object() const { return *object_; }

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Enabled, on an object that is active in the scene.
    bool isRunning() const { return running_; }

    /// Takes the component off its object at the end of the frame.
    void remove();

protected:
    /// Once, when the object is fully wired and active, even if the component is disabled.
    virtual void onCreate() {}
    /// Each time the component begins or ceases to run.
    virtual void onEnable() {}
    virtual void onDisable() {}
    /// Once, before a component that had its `onCreate` goes.
    virtual void onDestroy() {}

    /// Bookkeeping of the engine's own base classes, called before the hook that goes with it.
    virtual void noteCreated() {}
    virtual void noteRunning(bool /*running*/) {}
    virtual void noteObjectDeactivated() {}

private:
    friend class Object;
    friend class World;

    /// Runs the hooks that the present state of the component and its object calls for.
    void settle();
    void retire();

    Object* object_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool running_ = false;
    bool retired_ = false;
};

/// A component whose running instances an engine system walks through, in the order they began to run.
template <class Self>
class Listed : public Component {
public:
    static const std::vector<Self*>& running() { return list_; }

private:
    void noteRunning(bool running) final {
        if (running) {
            list_.push_back(static_cast<Self*>(this));
        } else {
            std::erase(list_, static_cast<Self*>(this));
        }
    }

    static inline std::vector<Self*> list_;
};

}  // namespace engine
