#include "content/art/figures/footballer.h"

#include "content/art/figures/anatomy.h"
#include "engine/scene/resources.h"
#include "state/clip_names.h"

namespace content {

engine::MaterialRef kitMaterial(std::string_view texturePath) {
    return engine::makeMaterial({.texture = engine::Resources<engine::Texture>::load(texturePath)});
}

engine::ClipPlayer& dressFigure(engine::Object& object, const Figure& figure) {
    static const auto kMesh = std::make_shared<engine::Mesh>([] {
        return engine::Geometry{{{{-0.3f, 0, -0.2f}}, {{0.3f, 0, -0.2f}}, {{0, 0, 0.4f}}, {{0, 1.8f, 0}}},
                                {{0, 3, 1, 1, 3, 2, 2, 3, 0}}};
    });
    auto& player = object.add<engine::ClipPlayer>(anatomy::skeleton());
    player.play(clips::kIdle);
    object.add<engine::MeshRenderer>(
        kMesh, std::vector{figure.kit ? figure.kit : engine::makeMaterial({}), engine::makeMaterial({})});
    return player;
}

}  // namespace content
