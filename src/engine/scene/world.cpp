/*
 * Keeps the scene's objects and drives the hooks of their behaviours. A behaviour joins the list
 * through `enrol`, is started by `runStarts`, and only from then on gets the step, frame and late
 * hooks. Removal is put off: objects and components are only noted as leaving until
 * `destroyDoomed` takes them out. Hooks may add to the lists while they are being walked, so the
 * loops that run hooks go by index and read the size afresh.
 */
#include "engine/scene/world.h"

#include <utility>

#include "engine/scene/behaviour.h"
#include "engine/scene/guard.h"

namespace engine {

World& world() {
    static World instance;
    return instance;
}

Object& World::create(std::string_view name, Object* parent) {
    Object& object = *objects_.emplace_back(std::make_unique<Object>());
    object.name = name;
    object.parent_ = parent;
    if (parent) parent->children_.push_back(&object);
    object.refreshActiveFlags();
    // Outside `wire` an object counts as wired at once; inside it, it waits in `unwired_` for the
    // outermost call to end.
    object.wired_ = wiringDepth_ == 0;
    if (!object.wired_) unwired_.push_back(object);
    return object;
}

void World::wire(const std::function<void()>& build) {
    ++wiringDepth_;
    guarded(typeid(World), build);
    if (--wiringDepth_ > 0) return;

    // The list is emptied first, and every object is marked wired before any component settles, so
    // a hook that reaches another object of the batch finds it wired too.
    const auto fresh = std::exchange(unwired_, {});
    for (const auto& object : fresh) object->wired_ = true;
    for (const auto& object : fresh) {
        for (std::size_t i = 0; i < object->components_.size(); ++i) object->components_[i]->settle();
    }
}

void World::enrol(Behaviour& behaviour) {
    behaviours_.push_back(behaviour);
}

void World::runStarts() {
    // A start hook may make or enable further behaviours; they start in this frame too.
    for (bool anyStarted = true; std::exchange(anyStarted, false);) {
        // If the start of behaviour 5 enables behaviour 2, this pass is already beyond it; the
        // next pass starts it, and a last one that starts nothing ends the loop.
        for (std::size_t i = 0; i < behaviours_.size(); ++i) {
            Behaviour* behaviour = behaviours_[i].get();
            if (!behaviour || behaviour->started_ || !behaviour->isRunning()) continue;
            anyStarted = behaviour->started_ = true;
            guarded(typeid(*behaviour), [&] { behaviour->onStart(); });
        }
    }
}

void World::forEachStarted(auto&& hook) {
    // A behaviour enrolled by a hook is still reached in this loop, but passed over because
    // `runStarts` has not started it.
    for (std::size_t i = 0; i < behaviours_.size(); ++i) {
        Behaviour* behaviour = behaviours_[i].get();
        if (behaviour && behaviour->started_ && behaviour->isRunning()) {
            guarded(typeid(*behaviour), [&] { hook(*behaviour); });
        }
    }
}

void World::runPhysicsStepHooks() {
    forEachStarted([](Behaviour& behaviour) { behaviour.onPhysicsStep(); });
}

void World::runFrameHooks() {
    forEachStarted([](Behaviour& behaviour) { behaviour.onFrame(); });
}

void World::runLateHooks() {
    forEachStarted([](Behaviour& behaviour) { behaviour.onLateFrame(); });
}

void World::announceBackground(bool inBackground) {
    forEachStarted([&](Behaviour& behaviour) { behaviour.onBackground(inBackground); });
}

void World::announceQuit() {
    forEachStarted([](Behaviour& behaviour) { behaviour.onQuit(); });
}

void World::runDueCallsAndRoutines() {
    for (std::size_t i = 0; i < behaviours_.size(); ++i) {
        // No test for started or running here, unlike `forEachStarted`: `runDueWork` is called on
        // inactive behaviours as well.
        if (Behaviour* behaviour = behaviours_[i].get()) behaviour->runDueWork();
    }
}

void World::removeLeavingComponents() {
    // Components noted while this runs land in a new list, which the loop in `destroyDoomed` picks
    // up.
    for (const auto& handle : std::exchange(leaving_, {})) {
        Component* component = handle.get();
        if (!component) continue;
        component->retire();
        std::erase_if(component->object_->components_, [&](const auto& owned) { return owned.get() == component; });
    }
}

void World::destroyDoomed() {
    // A destroy hook may doom further objects.
    while (anyDoomed_ || !leaving_.empty()) {
        anyDoomed_ = false;
        removeLeavingComponents();

        std::vector<Object*> going;
        for (std::size_t i = 0; i < objects_.size(); ++i) {
            Object& object = *objects_[i];
            if (!object.isDoomed()) continue;
            going.push_back(&object);
            for (std::size_t c = 0; c < object.components_.size(); ++c) object.components_[c]->retire();
        }
        // A hook doomed something more, so begin again before anything is freed. Components
        // gathered in this pass then have `retire` called a second time.
        if (anyDoomed_) continue;

        // The flag is set on all of them first, so that the erasure below reads nothing but the
        // object itself while others are being freed.
        for (Object* object : going) object->doomed_ = true;
        for (Object* object : going) {
            if (object->parent_) std::erase(object->parent_->children_, object);
        }
        std::erase_if(objects_, [](const auto& object) { return object->doomed_; });
        // Handles of behaviours that went with their objects now equal null.
        std::erase(behaviours_, nullptr);
    }
}

void World::clearScene() {
    for (const auto& object : objects_) {
        // Only the flag of a parentless object counts here.
        if (!object->parent_ && !object->persistent_) object->destroy();
    }
    destroyDoomed();
}

void World::clearAll() {
    for (const auto& object : objects_) object->persistent_ = false;
    clearScene();
}

}  // namespace engine
