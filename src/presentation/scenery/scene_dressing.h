#pragma once

#include "engine/render/material.h"
#include "engine/scene/behaviour.h"

/// Slides a material's texture sideways.
class Scroll : public engine::Behaviour {
public:
    engine::MaterialRef _mat;
    float scroll = 0;
    /// In texture widths a second.
    float speed = 0;

private:
    void onFrame() override;
};

/// Keeps a shadow flat on the pitch, however its parent turns.
class Shadow : public engine::Behaviour {
    void onLateFrame() override;
};

/// Keeps its object on the grass right below its parent.
class KeepOnGround : public engine::Behaviour {
    void onLateFrame() override;
};

/// A metal surface that clangs when the ball hits it.
class MaterialSound : public engine::Behaviour {
    void onContactEnter(const engine::Contact& contact) override;
};

/// Marks the match camera; it is switched on once the intro is over.
class Camera_Script : public engine::Behaviour {};
