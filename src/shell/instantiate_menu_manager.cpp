/*
 * Opens templates by slot, with the registry's path if there is one and the default path
 * otherwise.
 */
#include "shell/instantiate_menu_manager.h"

#include "engine/scene/scene.h"

namespace {

/// A developer can begin with a scene that comes before any registry.
std::string_view pathIn(InstantiateMenuManager::Slot slot) {
    const auto registry = InstantiateMenuManager::instance();
    return registry ? *registry.*slot : InstantiateMenuManager().*slot;
}

}  // namespace

engine::Handle<engine::Object> InstantiateMenuManager::open(Slot slot) {
    return engine::open(pathIn(slot));
}

engine::Handle<engine::Object> InstantiateMenuManager::openAt(Slot slot, engine::Vec3 position) {
    return engine::openAt(pathIn(slot), position);
}

void InstantiateMenuManager::onCreate() {
    // A later copy, such as one that comes with a reloaded scene, removes itself, so mInstance
    // stays with the first.
    if (mInstance) return object().destroy();
    mInstance = this;
    object().keepAcrossScenes();
}
