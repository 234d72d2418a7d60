#pragma once

#include "engine/scene/behaviour.h"

/// Holds the logo on screen, then hands over to the start-up scene.
class SplashScreenManager : public engine::Behaviour {
    void onStart() override { run(pluginScene()); }

    engine::Routine pluginScene();
};
