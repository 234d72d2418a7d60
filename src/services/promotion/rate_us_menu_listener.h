#pragma once

#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/ui/image.h"

/// The five-star rate dialog. Four stars or five lead on to the store; fewer just close it. Over a match it pauses
/// the game and hides the HUD.
class RateUsMenuListener : public engine::Behaviour {
public:
    /// The sprites of a lit and an unlit star.
    std::string coloredstar, star;
    std::vector<engine::Handle<engine::Image>> stars;

    /// A star's object is named with its index.
    void rate(engine::Object& starr);
    void RateNowButtonClicked();
    void LaterButtonClicked();

private:
    void onCreate() override;
    void onDisable() override;

    engine::Handle<engine::Object> hud;
    bool pausedMatch_ = false;
};
