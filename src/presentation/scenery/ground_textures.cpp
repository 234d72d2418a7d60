/*
 * Draws one number and loads both the horizon and the ground with it, so the two textures come
 * from the same set.
 */
#include "presentation/scenery/ground_textures.h"

#include "engine/random.h"
#include "engine/scene/resources.h"
#include "state/sprite_paths.h"

void GroundTextures::onStart() {
    TexturesNumber = engine::randomInt(1, sprites::kBackgroundSets);
    bg->texture = engine::Resources<engine::Texture>::load(sprites::background(TexturesNumber));
    ground->texture = engine::Resources<engine::Texture>::load(sprites::ground(TexturesNumber));
}
