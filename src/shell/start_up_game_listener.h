#pragma once

#include "engine/scene/behaviour.h"

/// The title screen: keeps the menus back until the intro has played, once in a run.
class StartUpGameListener : public engine::Behaviour {
public:
    static inline bool alreadyLoaded = false;

    /// The intro has come to its end.
    static void showTitle();

    engine::Handle<engine::Object> soccerTitle, MenuManagement, headerMenu, continueButton;

    void continueButtonClicked();

private:
    void onCreate() override;
    void onFrame() override;
    void showMenus(bool shown);

    /// Seconds for which the title has been visible.
    float timeSpan = 0;
};
