#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/label.h"

/// The panel of the match intro. The first tap types out what is at stake, the second starts the match.
class CutSceneButton : public engine::Behaviour {
public:
    engine::Handle<engine::Object> actionButtons, goalIndicators;
    engine::Handle<engine::Label> instruction;

    void disableMe();

private:
    void onStart() override;
    void showMission();
    void endIntro();
    void playSound();

    int count = 0;
};
