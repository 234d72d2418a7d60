#pragma once

#include "engine/render/material.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/image.h"

/// Steps a pitch through the grass textures, with a preview.
class GrassFieldTextures : public engine::Behaviour {
public:
    engine::Handle<engine::Image> fieldTexture;
    engine::MaterialRef randomFields;
    /// The chosen texture, from 1.
    int i = 1;

    void textureUp();
    void textureDown();

private:
    void show(int number);
};
