#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/image.h"

/// The choice of the pitch's grass, between the world map and the entrance scene.
class StadiumSelectionMenuListener : public engine::Behaviour {
public:
    engine::Handle<engine::Image> fieldTexture;
    engine::MaterialRef randomFields;
    /// A marker for each grass, in order.
    std::vector<engine::Handle<engine::Object>> selectedButtons;

    /// The object's name is the number of its grass.
    void GroundTextureChange(engine::Object& choice);
    void setSelection();
    void NextButtonClicked();
    void BackButtonClicked();

private:
    void onStart() override { setSelection(); }
};
