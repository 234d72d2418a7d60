#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"

namespace engine {

// Objects

/// A new object without a parent.
Object& spawn(std::string_view name, Vec3 position = {});

/// Searches see active objects only, in creation order.
Handle<Object> findByTag(std::string_view tag);
std::vector<Handle<Object>> findAllByTag(std::string_view tag);
Handle<Object> findByName(std::string_view name);
Handle<Object> findObject(const std::function<bool(const Object&)>& matches);
std::size_t objectCount();

/// The `T` on the first object with that tag.
template <class T>
Handle<T> findByTag(std::string_view tag) {
    const Handle<Object> object = findByTag(tag);
    return object ? object->get<T>() : nullptr;
}

/// The first `T` in the scene.
template <class T>
Handle<T> findComponent() {
    const Handle<Object> object = findObject([](const Object& candidate) { return bool(candidate.get<T>()); });
    return object ? object->get<T>() : nullptr;
}

// Templates

/// Fills in a fresh root object. No hook runs until it returns.
using TemplateBuilder = std::function<void(Object& root)>;

void defineTemplate(std::string_view path, TemplateBuilder build);
std::vector<std::string> templatePaths();

/// Makes a copy of a template; its created and enabled hooks have run when this returns. An unknown path is a fault
/// and gives an empty handle.
Handle<Object> open(std::string_view path);
Handle<Object> openAt(std::string_view path, Vec3 position);
Handle<Object> openUnder(std::string_view path, Object& parent);
/// Like `open`, for a builder that has no path.
Object& assemble(std::string_view name, const TemplateBuilder& build, Object* parent = nullptr);

// Scenes

/// The order of definition is the build order; the game begins with the first.
void defineScene(std::string_view name, std::function<void()> build);
/// A further name by which a scene can be loaded.
void defineSceneAlias(std::string_view alias, std::string_view name);
std::vector<std::string> sceneNames();
bool sceneExists(std::string_view name);

const std::string& currentScene();
int currentSceneIndex();

/// Replaces the scene at the start of the next frame. Of several requests, the last wins.
void loadScene(std::string_view name);
void loadScene(int buildIndex);
/// The same, but the old scene runs on for a moment.
void loadSceneInBackground(std::string_view name);
bool isLoadingScene();

/// Carries out a load that is due; only the frame loop calls it.
void switchSceneIfDue();

}  // namespace engine
