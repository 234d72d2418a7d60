#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/guard.h"
#include "engine/scene/scene.h"

/// Base of a behaviour of which one copy lives for the whole run. A later copy destroys its own object.
template <class T>
class GenericSingletonClass : public engine::Behaviour {
public:
    /// Makes the copy, on an object named after its class, if no scene has brought one.
    static T& Instance() {
        if (!instance) instance = engine::findComponent<T>();
        if (!instance) instance = engine::spawn(engine::readableName(typeid(T))).template add<T>();
        return *instance;
    }

protected:
    void onCreate() override {
        object().keepAcrossScenes();
        if (!instance) instance = static_cast<T*>(this);
        if (instance.get() != this) object().destroy();
    }

private:
    static inline engine::Handle<T> instance;
};
