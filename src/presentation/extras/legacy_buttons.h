#pragma once

#include <string>
#include <string_view>

#include "engine/scene/behaviour.h"
#include "engine/ui/image.h"

/// Pauses and resumes without a menu.
class PauseResumeHUD : public engine::Behaviour {
public:
    std::string pauseSprite, continueSprite;
    engine::Handle<engine::Image> sprite;

    void clicked();

private:
    bool bPaused = false;
};

/// A button that changes the scene after a moment, without the loading overlay.
class SceneButton : public engine::Behaviour {
protected:
    engine::Routine LoadScene(std::string_view name, float delaySeconds);
};

class HomeButtonHUD : public SceneButton {
public:
    void clicked();
};

/// Starts a friendly match.
class PlayMatchHUD : public SceneButton {
public:
    void clicked();
};

class PlayEventButtonSound : public engine::Behaviour {
    void onEnable() override;
};
