/*
 * Drives a component's hooks from its state: attaching, enabling and activation end in settle(),
 * which compares what should hold with what was last noted and runs only the hooks for the
 * difference.
 */
#include "engine/scene/component.h"

#include "engine/scene/guard.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace engine {

void Component::setEnabled(bool enabled) {
    enabled_ = enabled;
    settle();
}

void Component::remove() {
    world().removeLater(*this);
}

void Component::settle() {
    if (!object_->wired_ || retired_) return;
    if (!created_ && object_->isActiveInScene()) {
        // Set before the hook, so that a settle() from within it cannot run onCreate twice.
        created_ = true;
        noteCreated();
        guarded(typeid(*this), [&] { onCreate(); });
    }
    const bool shouldRun = created_ && enabled_ && object_->isActiveInScene();
    if (shouldRun != running_) {
        running_ = shouldRun;
        noteRunning(running_);
        guarded(typeid(*this), [&] { running_ ? onEnable() : onDisable(); });
    }
    if (!object_->isActiveInScene()) noteObjectDeactivated();
}

void Component::retire() {
    if (retired_) return;
    if (created_) setEnabled(false);
    // Only after the disable, since settle() does nothing once this is set.
    retired_ = true;
    if (created_) guarded(typeid(*this), [&] { onDestroy(); });
}

}  // namespace engine
