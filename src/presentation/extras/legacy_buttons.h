/*
 * Small behaviours for buttons: one toggles a pause, one leaves for the main menu and one sounds
 * whenever it is enabled.
 */
#pragma once

#include <string>

#include "engine/scene/behaviour.h"
#include "engine/ui/image.h"
#include "presentation/scene_button.h"

/// Pauses and resumes without a menu.
class PauseResumeHUD : public engine::Behaviour {
public:
    std::string pauseSprite, continueSprite;
    engine::Handle<engine::Image> sprite;

    void clicked();

private:
    // False at first, so the first click pauses.
    bool bPaused = false;
};

class HomeButtonHUD : public SceneButton {
public:
    void clicked();
};

class PlayEventButtonSound : public engine::Behaviour {
    void onEnable() override;
};
