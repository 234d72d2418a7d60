#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"

namespace engine {

class Behaviour;

/// Owns every scene object and runs their hooks. Internal to the engine: game code uses `scene.h`.
class World {
public:
    Object& create(std::string_view name, Object* parent);
    /// In creation order.
    const std::vector<std::unique_ptr<Object>>& objects() const { return objects_; }

    /// Runs `build` with the hooks of the objects it makes held back, then runs those hooks.
    void wire(const std::function<void()>& build);

    void enrol(Behaviour& behaviour);
    void runStarts();
    void runPhysicsStepHooks();
    void runFrameHooks();
    void runDueCallsAndRoutines();
    void runLateHooks();
    void announceBackground(bool inBackground);
    void announceQuit();

    void noteDoomed() { anyDoomed_ = true; }
    void removeLater(Component& component) { leaving_.push_back(component); }
    void destroyDoomed();
    /// Destroys, at once, all that is not kept across scenes; or everything.
    void clearScene();
    void clearAll();

private:
    void forEachStarted(auto&& hook);
    void removeLeavingComponents();

    std::vector<std::unique_ptr<Object>> objects_;
    std::vector<Handle<Object>> unwired_;
    std::vector<Handle<Behaviour>> behaviours_;
    std::vector<Handle<Component>> leaving_;
    int wiringDepth_ = 0;
    bool anyDoomed_ = false;
};

World& world();

}  // namespace engine
