/*
 * Keeps the registries of templates and scenes and turns their names into live objects through the
 * world. Builders run inside world().wire(), so that hooks wait until the tree is complete. A
 * scene load is only noted as a request with a due frame; switchSceneIfDue later clears the old
 * scene and builds the new one. Object searches scan the world's list from the front and skip
 * whatever is inactive in the scene.
 */
#include "engine/scene/scene.h"

#include <algorithm>
#include <map>
#include <optional>

#include "engine/clock.h"
#include "engine/launch.h"
#include "engine/log.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

/// Long enough for a loading overlay to be seen rather than to flicker.
constexpr int kBackgroundLoadFrames = 20;

struct SceneDefinition {
    std::string name;
    std::function<void()> build;
};
struct LoadRequest {
    int index;
    std::int64_t dueFrame;
};

std::map<std::string, TemplateBuilder, std::less<>> templates;
std::vector<SceneDefinition> scenes;
// Holds indices into `scenes`; an alias is simply another key with the same index.
std::map<std::string, int, std::less<>> sceneIndexByName;
std::optional<LoadRequest> request;
// Stays negative until the first switch, which currentScene() reads as no scene.
int currentIndex = -1;
const LaunchStep forgetScenes{StartingValues(templates, scenes, sceneIndexByName, request, currentIndex)};

// An unknown name leaves an earlier request in place.
void requestLoad(std::string_view name, int frames) {
    const auto found = sceneIndexByName.find(name);
    if (found == sceneIndexByName.end()) return reportFault(fmt::format("no scene \"{}\"", name));
    // Asked for in frame 100, a normal load is due in frame 101 and a background load in frame
    // 120.
    request = {found->second, frameCount() + frames};
}

Handle<Object> openTemplate(std::string_view path, Object* parent, std::optional<Vec3> position) {
    const auto found = templates.find(path);
    if (found == templates.end()) {
        reportFault(fmt::format("no template \"{}\"", path));
        return {};
    }
    // The position comes after the builder, so it overrides one that the builder gave the root,
    // yet still before the hooks.
    const auto build = [&](Object& root) {
        found->second(root);
        if (position) root.setPosition(*position);
    };
    // Names the root after the last part of the path: "a/b" gives "b". Without a slash, rfind
    // returns npos, and npos + 1 wraps to 0, so the whole path is taken.
    return assemble(path.substr(path.rfind('/') + 1), build, parent);
}

}  // namespace

Object& spawn(std::string_view name, Vec3 position) {
    Object& object = world().create(name, nullptr);
    object.localPosition = position;
    return object;
}

Handle<Object> findObject(const std::function<bool(const Object&)>& matches) {
    for (const auto& object : world().objects()) {
        if (object->isActiveInScene() && matches(*object)) return object.get();
    }
    return {};
}

Handle<Object> findByTag(std::string_view tag) {
    for (const auto& object : world().objects()) {
        if (object->tag == tag && object->isActiveInScene()) return object.get();
    }
    return {};
}

std::vector<Handle<Object>> findAllByTag(std::string_view tag) {
    std::vector<Handle<Object>> found;
    for (const auto& object : world().objects()) {
        if (object->tag == tag && object->isActiveInScene()) found.push_back(object.get());
    }
    return found;
}

Handle<Object> findByName(std::string_view name) {
    return findObject([&](const Object& object) { return object.name == name; });
}

std::size_t objectCount() {
    return world().objects().size();
}

void defineTemplate(std::string_view path, TemplateBuilder build) {
    // emplace leaves an existing entry alone, so the first builder stays in force and the second
    // is dropped.
    if (!templates.emplace(path, std::move(build)).second) reportFault(fmt::format("two templates \"{}\"", path));
}

std::vector<std::string> templatePaths() {
    std::vector<std::string> paths;
    for (const auto& entry : templates) paths.push_back(entry.first);
    return paths;
}

Handle<Object> open(std::string_view path) {
    return openTemplate(path, nullptr, {});
}

Handle<Object> openAt(std::string_view path, Vec3 position) {
    return openTemplate(path, nullptr, position);
}

Handle<Object> openUnder(std::string_view path, Object& parent) {
    return openTemplate(path, &parent, {});
}

Object& assemble(std::string_view name, const TemplateBuilder& build, Object* parent) {
    Object* root = nullptr;
    // The return below relies on the callback having run by the time wire() returns.
    world().wire([&] {
        root = &world().create(name, parent);
        build(*root);
    });
    return *root;
}

void defineScene(std::string_view name, std::function<void()> build) {
    // The size before the push is the index that the new scene is about to get.
    if (!sceneIndexByName.emplace(name, scenes.size()).second) reportFault(fmt::format("two scenes \"{}\"", name));
    scenes.push_back({std::string(name), std::move(build)});
}

void defineSceneAlias(std::string_view alias, std::string_view name) {
    // `at` throws for an unknown name, so a scene must be defined before its alias. An alias that
    // is already taken keeps its old meaning.
    sceneIndexByName.emplace(alias, sceneIndexByName.at(std::string(name)));
}

std::vector<std::string> sceneNames() {
    std::vector<std::string> names;
    for (const SceneDefinition& scene : scenes) names.push_back(scene.name);
    return names;
}

bool sceneExists(std::string_view name) {
    return sceneIndexByName.contains(name);
}

const std::string& currentScene() {
    // Static because the function returns a reference, which must outlive the call.
    static const std::string none;
    return currentIndex < 0 ? none : scenes[currentIndex].name;
}

int currentSceneIndex() {
    return currentIndex;
}

void loadScene(std::string_view name) {
    requestLoad(name, 1);
}

void loadScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= std::ssize(scenes)) return reportFault(fmt::format("no scene {}", buildIndex));
    loadScene(scenes[buildIndex].name);
}

void loadSceneInBackground(std::string_view name) {
    requestLoad(name, kBackgroundLoadFrames);
}

bool isLoadingScene() {
    return request.has_value();
}

void switchSceneIfDue() {
    if (!request || frameCount() < request->dueFrame) return;
    const int index = request->index;
    // Cleared before the build, so that a load requested while the new scene is being built is
    // kept for a later frame. The index was copied out for the same reason.
    request.reset();
    world().clearScene();
    // Changed between the two steps: code that runs during the clearing still sees the old scene
    // as current, and the new scene's builder sees its own.
    currentIndex = index;
    world().wire(scenes[index].build);
}

}  // namespace engine
