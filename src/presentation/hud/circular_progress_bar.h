#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/image.h"

/// Mirrors the fill of one image on another, in green.
class CircularProgressBar : public engine::Behaviour {
public:
    engine::Handle<engine::Image> child, parent;

private:
    void onStart() override { child->colour = {0, 1, 0}; }
    void onFrame() override { child->fillAmount = parent->fillAmount; }
};
