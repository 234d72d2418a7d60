#pragma once

#include <string>

#include "engine/scene/behaviour.h"

// The small behaviours of the ladder's scene and its team screen.

/// Opens the first screen of that scene.
class MySceneManager : public engine::Behaviour {
    void onCreate() override;
};

/// Shows the one of three panels that belongs to the game mode; in other modes it leaves them as they are.
class ModeSelection : public engine::Behaviour {
public:
    engine::Handle<engine::Object> quickMode, tournamentMode, worldCupMode;

private:
    void onStart() override;
};

class OpenUrlOnButtonClick : public engine::Behaviour {
public:
    /// The package whose store page opens.
    std::string androidURL;

    void OnClick();
};
