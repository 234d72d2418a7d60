#pragma once

#include "engine/scene/behaviour.h"

/// The map scene's first screen: one of six maps, or back to the main menu.
class MapSelectionMenu : public engine::Behaviour {
public:
    /// The object's name is the number of its map.
    void mapButtonClicked(engine::Object& map);
    void backButtonClicked();
};
