/*
 * Registers the bomb template: a model whose spring goes to the `TimeBombManager`, a sphere
 * smaller than `kBombRadius` to collide with, and the effects component.
 */
#include "content/art/stadium/props.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "match/hazards/bomb_effects.h"
#include "match/hazards/time_bomb_manager.h"
#include "state/template_paths.h"

namespace content {

void defineBomb() {
    engine::defineTemplate(templates::kBomb, [](engine::Object& bomb) {
        bomb.add<TimeBombManager>().spring = addBombModel(bomb);
        bomb.add<engine::SphereCollider>(kBombRadius * 0.6f).centre = engine::kUp * 0.3f;
        bomb.add<BombEffects>();
    });
}

}  // namespace content
