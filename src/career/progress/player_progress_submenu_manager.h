#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

/// A small panel with the win percentage and a rating of up to three stars.
class PlayerProgressSubmenuManager : public engine::Behaviour {
public:
    engine::Handle<engine::Label> winPercentageLabel;
    engine::Handle<engine::Image> starsSprite;

private:
    void onCreate() override;
};
