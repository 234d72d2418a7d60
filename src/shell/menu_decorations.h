#pragma once

#include "engine/render/material.h"
#include "engine/scene/behaviour.h"

namespace engine {
class Image;
}

/// The kit show: every five seconds a second figure in the next national kit steps up from behind and takes over.
class MenuPlayerFadeControl : public engine::Behaviour {
public:
    /// Like this object's figure, it must have materials of its own.
    engine::Handle<engine::Object> backGuy;

private:
    void onStart() override;
    void onFrame() override;
    void crossFade();
    void fadeBackIn();
    void beginCycle();
    engine::TextureRef nextKit() const;

    float timeToFade = 0;
    engine::MaterialRef matTraje;
    engine::MaterialRef matTrajeBack;
    /// Of the front figure.
    float alpha = 1;
    std::size_t indexTeam = 1;
    bool onlyOneTick = true;
};

/// Drifts a backdrop across the menu, over and over.
class MeshScroll : public engine::Behaviour {
    void onStart() override;
};

/// Lets a figure pass the time with one random rest clip after another.
class idlePlayerAnimations : public engine::Behaviour {
    void onFrame() override { playRestAnimation(); }
    void playRestAnimation();
};

/// Pops the image on its object over to a random one of eight pictures every five seconds.
class SpriteChanger : public engine::Behaviour {
    void onStart() override;
    void changeSprite();

    engine::Handle<engine::Image> thisSprite;
};
