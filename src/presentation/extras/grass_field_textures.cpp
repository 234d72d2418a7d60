/*
 * Steps round a ring of numbered sprites and gives the preview's texture to the pitch.
 */
#include "presentation/extras/grass_field_textures.h"

#include "state/game_constants.h"
#include "state/sprite_paths.h"

void GrassFieldTextures::textureUp() {
    show(i < GameConstants::kGrassCount ? i + 1 : 1);
}

void GrassFieldTextures::textureDown() {
    show(i > 1 ? i - 1 : GameConstants::kGrassCount);
}

void GrassFieldTextures::show(int number) {
    i = number;
    fieldTexture->setSprite(sprites::grass(i));
    // Must follow setSprite, since it copies whatever texture the preview then holds.
    randomFields->texture = fieldTexture->texture;
}
